// Ostrelle's five result fields show their whole texts on one line, for every bet.
#include "tests/windows/calculator/whole_text.h"
#include "tests/windows/ostrelle/ostrelle_window.h"

#include <gtest/gtest.h>

namespace ostrelle_test {
namespace {

class OstrelleWholeText : public WholeTextWindow<CMixedBankerDlg> {
  protected:
    OstrelleWholeText() : WholeTextWindow(forms::Ostrelle()) {}
};

TEST_F(OstrelleWholeText, WidestTextOfEachFieldShowsWholeOnItsLine) {
    ShowTheWidestTexts();
}

TEST_F(OstrelleWholeText, EveryTextOfEveryBetFitsItsFieldAtTheLargestHeight) {
    FitEveryTextOfTheDomain();
}

// The boxes in exchange order: FB, FD, RB, RD, FBh, FDh, RBh, RDh.
TEST_F(OstrelleWholeText, ShortTextsAfterTheWidestAreBackAtTheFullFont) {
    ShortTextAfterTheWidest({1, 5, 1, 2, 0, 0, 0, 0});
}

// Bet and hit types that used to lose their ends, even for ordinary bets.
TEST_F(OstrelleWholeText, WholeTypesOfOrdinaryBets) {
    for (const Example& example :
         {Example{{2, 6, 1, 10, 0, 5, 0, 2}, 1034, L"2前胆+6前托+1后胆+10后托"},
          Example{{4, 31, 1, 12, 4, 1, 1, 1}, 1034, L"4前胆+31前托+1后胆+12后托"},
          Example{{4, 31, 1, 12, 4, 1, 1, 1}, 1035, L"4前胆+1前托+1后胆+1后托"}}) {
        SCOPED_TRACE(example.field);
        ShowWhole(example);
    }
}

}  // namespace
}  // namespace ostrelle_test
