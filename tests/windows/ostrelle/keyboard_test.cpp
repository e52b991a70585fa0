// Ostrelle run modally, as the program runs it: Enter in a box presses the default query
// button and keeps the window; an OK command ends it as it ends any plain dialog.
#include "afx/message_box.h"
#include "tests/windows/calculator/modal_script.h"
#include "tests/windows/ostrelle/ostrelle_window.h"

#include <gtest/gtest.h>

namespace ostrelle_test {
namespace {

using ModalScript = ModalScript<CMixedBankerDlg>;

TEST(OstrelleKeys, EnterInABoxRunsTheQueryAndKeepsTheWindow) {
    BankerResults afterEnter;
    bool openAfterEnter = false;
    const afx::MessageBoxCapture boxes;
    const INT_PTR result = ModalScript::Run({
        [](HWND dialog) {
            ::SetFocus(::GetDlgItem(dialog, kFrontDragHitsEdit));
            PressKey(dialog, VK_RETURN);
        },
        [&](HWND dialog) {
            afterEnter = ItemTexts(dialog, kBankerResultFields);
            openAfterEnter = ::IsWindowVisible(dialog);
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter, kOpeningBet.shown);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(OstrelleKeys, OkCommandEndsTheDialogWithoutAQuery) {
    BankerResults atOk;
    const INT_PTR result = ModalScript::Run({
        [&](HWND dialog) {
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            atOk = ItemTexts(dialog, kBankerResultFields);
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(atOk, kNoResults);
}

}  // namespace
}  // namespace ostrelle_test
