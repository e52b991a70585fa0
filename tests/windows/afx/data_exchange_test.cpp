// Dialog data exchange in a real dialog: item order, the stop at the first refused item, the
// value stored before its range test, the focus on the refused box and the library's messages.
#include "afx/data_exchange.h"
#include "afx/dialog.h"
#include "afx/message_box.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// First 5–35, second 2–12, a static, third unbounded, a static: a refusal in the first or
// second box leaves everything after it alone.
class ExchangeDialog : public CDialog {
  public:
    ExchangeDialog() : CDialog(IDD_EXCHANGE) {}

    UINT m_nFirst = 5;
    UINT m_nSecond = 2;
    UINT m_nThird = 0;
    CString m_strLeft = L"左";
    CString m_strRight = L"右";

  protected:
    // The same list serves loading and saving. A range test names no control, so each one directly
    // follows the DDX_Text of its own value; the tests expect a refusal to put the focus on that
    // box.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, IDC_FIRST, m_nFirst);
        DDV_MinMaxUInt(dx, m_nFirst, 5, 35);
        DDX_Text(dx, IDC_SECOND, m_nSecond);
        DDV_MinMaxUInt(dx, m_nSecond, 2, 12);
        DDX_Text(dx, IDC_LEFT, m_strLeft);
        DDX_Text(dx, IDC_THIRD, m_nThird);
        DDX_Text(dx, IDC_RIGHT, m_strRight);
    }
};

// Builds the expected text from the library's own format.
// RefusedRangeKeepsTheValueAndNamesBothBounds spells the message out instead, so the wording
// itself is checked there.
CString Range(UINT low, UINT high) {
    CString text;
    text.Format(afx::kUnsignedOutOfRange, low, high);
    return text;
}

class DataExchangeTest : public ::testing::Test {
  protected:
    // Create runs the first exchange, so the boxes already show the members when a test body
    // starts.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        ::SetForegroundWindow(dialog.m_hWnd);
        // Lets the messages queued by creation and activation run before a test looks at the
        // focus.
        afx_test::PumpMessages();
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CString Text(int id) const {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    void Type(int id, const wchar_t* text) { dialog.SetDlgItemText(id, text); }
    HWND Item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }
    // Whether control `id` has the focus with all of its text selected.
    bool FocusedAndSelected(int id) const {
        // Start begins at 1 so that a control which leaves EM_GETSEL unanswered cannot pass for
        // one selected from position 0.
        DWORD start = 1;
        DWORD end = 0;
        ::SendMessageW(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        return ::GetFocus() == Item(id) && start == 0 &&
               end == static_cast<DWORD>(::GetWindowTextLengthW(Item(id)));
    }

    ExchangeDialog dialog;
    afx::MessageBoxCapture boxes;
};

TEST_F(DataExchangeTest, FirstExchangeShowsTheMembersInPlaceOfTheTemplateTexts) {
    EXPECT_EQ(Text(IDC_FIRST), L"5");
    EXPECT_EQ(Text(IDC_SECOND), L"2");
    EXPECT_EQ(Text(IDC_THIRD), L"0");
    EXPECT_EQ(Text(IDC_LEFT), L"左");
    EXPECT_EQ(Text(IDC_RIGHT), L"右");
}

// 4294967295 and 10000 lie far outside the ranges 5–35 and 2–12, yet loading succeeds with no
// message: the range tests act only on saving. The first value is also the largest 32-bit one, so
// it shows that the text is unsigned.
TEST_F(DataExchangeTest, LoadShowsNumbersInPlainDecimal) {
    dialog.m_nFirst = 4294967295u;
    dialog.m_nSecond = 10000;
    dialog.m_nThird = 7;
    dialog.m_strLeft = L"";
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(Text(IDC_FIRST), L"4294967295");
    EXPECT_EQ(Text(IDC_SECOND), L"10000");
    EXPECT_EQ(Text(IDC_THIRD), L"7");
    EXPECT_EQ(Text(IDC_LEFT), L"");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DataExchangeTest, SaveReadsEveryItemWhenAllPass) {
    Type(IDC_FIRST, L"35");
    Type(IDC_SECOND, L"2");
    Type(IDC_THIRD, L"123");
    Type(IDC_LEFT, L"5+2");
    Type(IDC_RIGHT, L"a+20b+45c+660000");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nFirst, 35u);
    EXPECT_EQ(dialog.m_nSecond, 2u);
    EXPECT_EQ(dialog.m_nThird, 123u);
    EXPECT_EQ(dialog.m_strLeft, L"5+2");
    EXPECT_EQ(dialog.m_strRight, L"a+20b+45c+660000");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Text that is no number gives nothing to store, so the first member keeps its 5. The 9 in the
// second box would be valid but is never read.
TEST_F(DataExchangeTest, UnreadableTextStopsTheExchangeAndKeepsTheMember) {
    Type(IDC_FIRST, L"abc");
    Type(IDC_SECOND, L"9");
    Type(IDC_LEFT, L"新");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nFirst, 5u);
    // The items after the refused one are not touched.
    EXPECT_EQ(dialog.m_nSecond, 2u);
    EXPECT_EQ(dialog.m_strLeft, L"左");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, afx::kNotAnUnsignedNumber);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK));
    EXPECT_TRUE(FocusedAndSelected(IDC_FIRST));
}

// Unlike unreadable text, 40 is a number and reaches the member before the range test refuses it.
// After UpdateData returns FALSE a member may therefore hold a value out of range.
TEST_F(DataExchangeTest, RefusedRangeKeepsTheValueAndNamesBothBounds) {
    Type(IDC_FIRST, L"40");
    Type(IDC_SECOND, L"9");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nFirst, 40u);
    EXPECT_EQ(dialog.m_nSecond, 2u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"请输入一个介于 5 和 35 之间的整数。");
    EXPECT_TRUE(FocusedAndSelected(IDC_FIRST));
}

// Nothing is rolled back: the 6 stays although the exchange failed later, and the refused 13 stays
// too. The left text and the third number come after the refusal and keep their old values.
TEST_F(DataExchangeTest, LaterRefusalComesAfterTheEarlierItemsWereStored) {
    Type(IDC_FIRST, L"6");
    Type(IDC_SECOND, L"13");
    Type(IDC_LEFT, L"新");
    Type(IDC_THIRD, L"8");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nFirst, 6u);
    EXPECT_EQ(dialog.m_nSecond, 13u);
    EXPECT_EQ(dialog.m_strLeft, L"左");
    EXPECT_EQ(dialog.m_nThird, 0u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Range(2, 12));
    EXPECT_TRUE(FocusedAndSelected(IDC_SECOND));
}

TEST_F(DataExchangeTest, RangeBoundsAreInclusive) {
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        bool accepted;
    };
    // Each refused pair has just one value outside its range, mostly by one, while the other is
    // valid. One message is therefore expected per refusal.
    for (const Case c : {Case{L"5", L"12", true}, Case{L"35", L"2", true}, Case{L"4", L"2", false},
                         Case{L"36", L"2", false}, Case{L"5", L"1", false},
                         Case{L"5", L"13", false}, Case{L"0", L"2", false}}) {
        Type(IDC_FIRST, c.first);
        Type(IDC_SECOND, c.second);
        boxes.Clear();
        EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted ? TRUE : FALSE)
            << "first " << CString(c.first).ToUtf8() << ", second " << CString(c.second).ToUtf8();
        EXPECT_EQ(boxes.Boxes().size(), c.accepted ? 0u : 1u);
    }
}

// The third box has no range test, so a refusal here can only come from reading the text. The
// first two boxes still show their valid 5 and 2, which lets the exchange get that far.
TEST_F(DataExchangeTest, OnlyPlainUnsignedDecimalsAreNumbers) {
    // Covers blanks, signs (even a plus), a fraction, an inner space, trailing letters,
    // hexadecimal, full-width digits and 4294967296, which is one more than 32 bits can hold.
    const wchar_t* unreadable[] = {L"",    L" ",   L"abc", L"-1",         L"+5",  L"1.5",
                                   L"1 2", L"12a", L"0x1", L"4294967296", L"１２"};
    for (const wchar_t* text : unreadable) {
        // Set again on each round so that a store of any other value would show, including the 0
        // that 4294967296 would wrap to.
        dialog.m_nThird = 77;
        Type(IDC_THIRD, text);
        boxes.Clear();
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << CString(text).ToUtf8();
        EXPECT_EQ(dialog.m_nThird, 77u) << CString(text).ToUtf8();
        ASSERT_EQ(boxes.Boxes().size(), 1u) << CString(text).ToUtf8();
        EXPECT_EQ(boxes.Boxes()[0].text, afx::kNotAnUnsignedNumber);
        EXPECT_EQ(::GetFocus(), Item(IDC_THIRD));
    }
    struct Readable {
        const wchar_t* text;
        UINT value;
    };
    // Spaces or a tab around the digits and leading zeros are accepted, and the largest 32-bit
    // value still fits.
    for (const Readable r : {Readable{L" 12 ", 12}, Readable{L"007", 7}, Readable{L"0", 0},
                             Readable{L"\t3", 3}, Readable{L"4294967295", 4294967295u}}) {
        Type(IDC_THIRD, r.text);
        boxes.Clear();
        EXPECT_TRUE(dialog.UpdateData(TRUE)) << CString(r.text).ToUtf8();
        EXPECT_EQ(dialog.m_nThird, r.value) << CString(r.text).ToUtf8();
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// Posts its closing messages from OnInitDialog, so that DoModal's own loop handles them.
class ClosingDialog : public ExchangeDialog {
  public:
    std::wstring firstText = L"5";
    // Whether to post to the first edit box (keys) or to the dialog.
    struct Post {
        bool toEdit;
        UINT message;
        WPARAM wParam;
    };
    std::vector<Post> posts;

  protected:
    // The base class runs first because its exchange writes the members into the boxes and would
    // otherwise replace firstText. The posted messages wait in the queue, in order, until the
    // modal loop takes them.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_FIRST, firstText.c_str());
        for (const Post& post : posts) {
            ::PostMessageW(post.toEdit ? ::GetDlgItem(m_hWnd, IDC_FIRST) : m_hWnd, post.message,
                           post.wParam, 0);
        }
        return TRUE;
    }
};

using Post = ClosingDialog::Post;

TEST(DialogClosing, OkWithARefusedValueKeepsTheDialogOpen) {
    afx::MessageBoxCapture boxes;
    ClosingDialog dialog;
    dialog.firstText = L"99";
    // The IDCANCEL is needed to end the loop once the refused OK has left the dialog open. The
    // result tells the two apart: had OK closed the dialog, DoModal would return IDOK.
    dialog.posts = {{false, WM_COMMAND, IDOK}, {false, WM_COMMAND, IDCANCEL}};
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    // The refused 99 was stored before its range test, and cancelling does not put the old value
    // back.
    EXPECT_EQ(dialog.m_nFirst, 99u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Range(5, 35));
}

TEST(DialogClosing, OkWithValidValuesEndsTheDialogWithIdOk) {
    afx::MessageBoxCapture boxes;
    ClosingDialog dialog;
    dialog.firstText = L"20";
    dialog.posts = {{false, WM_COMMAND, IDOK}};
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nFirst, 20u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The typed 20 is valid, so a member still at 5 shows that no save took place on any of the four
// ways out.
TEST(DialogClosing, EscTheCloseBoxAndCancelEndTheDialogWithoutSaving) {
    // Escape goes to the edit box as a key press, since it is the dialog's keyboard handling that
    // turns it into IDCANCEL; the other three go straight to the dialog.
    for (const Post post :
         {Post{true, WM_KEYDOWN, VK_ESCAPE}, Post{false, WM_CLOSE, 0},
          Post{false, WM_SYSCOMMAND, SC_CLOSE}, Post{false, WM_COMMAND, IDCANCEL}}) {
        ClosingDialog dialog;
        dialog.firstText = L"20";
        dialog.posts = {post};
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "message " << post.message;
        EXPECT_EQ(dialog.m_nFirst, 5u);
    }
}

}  // namespace
