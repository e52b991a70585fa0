// Quorvane run modally, as the program runs it, and driven by keys and the close box: Enter in
// a box runs the query and keeps the window, Esc and the close box end it.
#include "afx/message_box.h"
#include "tests/windows/calculator/modal_script.h"
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

namespace quorvane_test {
namespace {

using ModalScript = ModalScript<CCompoundBetDlg>;

TEST(QuorvaneKeys, EnterInABoxRunsTheQueryAndEscEndsTheDialog) {
    Results afterEnter;
    bool openAfterEnter = false;
    const afx::MessageBoxCapture boxes;
    // The steps run one after another inside the modal loop, and Run returns the code the dialog
    // ended with.
    const INT_PTR result = ModalScript::Run({
        [](HWND dialog) {
            ::SetDlgItemTextW(dialog, kBasicEdit, L"7");
            ::SetDlgItemTextW(dialog, kSpecialEdit, L"3");
            ::SetFocus(::GetDlgItem(dialog, kSpecialEdit));
            PressKey(dialog, VK_RETURN);
        },
        [&](HWND dialog) {
            // Read in a step of its own, after the Enter of the first step. Reading must come
            // before Esc, since the fields vanish with the window.
            afterEnter = ReadResults(dialog);
            openAfterEnter = ::IsWindowVisible(dialog);
            PressKey(dialog, VK_ESCAPE);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
    // Index 2 is the number of single bets: C(7,5) x C(3,2) = 21 x 3 = 63.
    EXPECT_EQ(afterEnter[2], L"63");
    EXPECT_EQ(afterEnter[4], L"a+2b+42200");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(QuorvaneKeys, OkCommandRunsTheQueryInsteadOfClosing) {
    Results afterOk;
    const INT_PTR result = ModalScript::Run({
        [](HWND dialog) {
            ::SetDlgItemTextW(dialog, kBasicEdit, L"6");
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        },
        [&](HWND dialog) {
            afterOk = ReadResults(dialog);
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    // The special box was left at its opening 2, so the bet is 6+2: C(6,5) x C(2,2) = 6 single
    // bets, and index 3 shows the cost, 12.
    EXPECT_EQ(afterOk[2], L"6");
    EXPECT_EQ(afterOk[3], L"12");
}

TEST(QuorvaneKeys, CloseBoxEndsTheDialogWithoutAQuery) {
    Results atClose;
    const INT_PTR result = ModalScript::Run({
        [&](HWND dialog) {
            atClose = ReadResults(dialog);
            ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    // The boxes hold valid opening counts, yet closing must not compute them, so the fields are
    // still empty.
    EXPECT_EQ(atClose, kBlank);
}

}  // namespace
}  // namespace quorvane_test
