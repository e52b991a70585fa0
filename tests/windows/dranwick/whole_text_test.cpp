// Dranwick's five result fields show their whole texts on one line, for every bet.
#include "tests/windows/calculator/whole_text.h"
#include "tests/windows/dranwick/dranwick_window.h"

#include <gtest/gtest.h>

namespace dranwick_test {
namespace {

class DranwickWholeText : public WholeTextWindow<CRearBankerDlg> {
  protected:
    DranwickWholeText() : WholeTextWindow(forms::Dranwick()) {}
};

TEST_F(DranwickWholeText, WidestTextOfEachFieldShowsWholeOnItsLine) {
    ShowTheWidestTexts();
}

TEST_F(DranwickWholeText, EveryTextOfEveryBetFitsItsFieldAtTheLargestHeight) {
    FitEveryTextOfTheDomain();
}

// The boxes in exchange order: d, F, t, N, T.
TEST_F(DranwickWholeText, ShortTextsAfterTheWidestAreBackAtTheFullFont) {
    ShortTextAfterTheWidest({0, 0, 0, 5, 2});
}

// The bet type that used to lose its drags' unit.
TEST_F(DranwickWholeText, WholeTypesAndPrizeOfTwelveBasicAndTwelveDragNumbers) {
    for (const Example& example : {Example{{1, 5, 1, 12, 12}, 1034, L"12基+1胆+12托"},
                                   Example{{1, 5, 1, 12, 12}, 1038, L"a+11b+386330"}}) {
        SCOPED_TRACE(example.field);
        ShowWhole(example);
    }
}

}  // namespace
}  // namespace dranwick_test
