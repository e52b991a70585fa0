// Quorvane's seventeen result fields show their whole texts on one line, for every bet.
#include "tests/windows/calculator/whole_text.h"
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

namespace quorvane_test {
namespace {

class QuorvaneWholeText : public WholeTextWindow<CCompoundBetDlg> {
  protected:
    QuorvaneWholeText() : WholeTextWindow(forms::Quorvane()) {}
};

TEST_F(QuorvaneWholeText, WidestTextOfEachFieldShowsWholeOnItsLine) {
    ShowTheWidestTexts();
}

TEST_F(QuorvaneWholeText, EveryTextOfEveryBetFitsItsFieldAtTheLargestHeight) {
    FitEveryTextOfTheDomain();
}

TEST_F(QuorvaneWholeText, ShortTextsAfterTheWidestAreBackAtTheFullFont) {
    ShortTextAfterTheWidest({5, 2});
}

// Prizes that the 5+2 and 5+1 cells used to cut after a '+'.
TEST_F(QuorvaneWholeText, WholeFixedPrizesOfEightBasicAndTwelveSpecialNumbers) {
    for (const Example& example :
         {Example{{8, 12}, 1038, L"a+20b+45c+349850"}, Example{{8, 12}, 1039, L"11b+55c+259600"}}) {
        SCOPED_TRACE(example.field);
        ShowWhole(example);
    }
}

// A shrunk prize and a full-height one, printed by WM_PRINTCLIENT, as on screen.
TEST_F(QuorvaneWholeText, PrintedFieldsLookAsOnScreen) {
    QueryValues({8, 12});
    for (const int id : {1038, 1040}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(SamePicture(ScreenPicture(Item(id)), PrintedPicture(Item(id))));
    }
    EXPECT_NE(FontOf(Item(1038)), m_fullFonts[4]);
    EXPECT_EQ(FontOf(Item(1040)), m_fullFonts[6]);
}

}  // namespace
}  // namespace quorvane_test
