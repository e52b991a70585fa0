// Velmarin's five result fields show their whole texts on one line, for every bet.
#include "tests/windows/calculator/whole_text.h"
#include "tests/windows/velmarin/velmarin_window.h"

#include <gtest/gtest.h>

namespace velmarin_test {
namespace {

class VelmarinWholeText : public WholeTextWindow<CFrontBankerDlg> {
  protected:
    VelmarinWholeText() : WholeTextWindow(forms::Velmarin()) {}
};

TEST_F(VelmarinWholeText, WidestTextOfEachFieldShowsWholeOnItsLine) {
    ShowTheWidestTexts();
}

TEST_F(VelmarinWholeText, EveryTextOfEveryBetFitsItsFieldAtTheLargestHeight) {
    FitEveryTextOfTheDomain();
}

// The boxes in exchange order: D, T, M, Dh, Mh, Th.
TEST_F(VelmarinWholeText, ShortTextsAfterTheWidestAreBackAtTheFullFont) {
    ShortTextAfterTheWidest({1, 5, 2, 1, 2, 4});
}

TEST_F(VelmarinWholeText, WholeTypesAndPrizeOfTwoBankersTenDragsAndFiveSpecials) {
    for (const Example& example : {Example{{2, 10, 5, 2, 1, 3}, 1034, L"2胆+10托+5特"},
                                   Example{{2, 10, 5, 2, 1, 3}, 1038, L"4b+6c+72310"}}) {
        SCOPED_TRACE(example.field);
        ShowWhole(example);
    }
}

}  // namespace
}  // namespace velmarin_test
