// A result cell beside a plain static of the same size and font: a text that fits is drawn by
// both alike, pixel for pixel; one too wide wraps in the static and stays one line in the cell.
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"
#include "tests/windows/calculator/whole_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>

namespace {

using namespace calculator_test;

constexpr UINT kTemplate = 301;
constexpr int kCell = 1034;
constexpr int kPlain = 1037;

class Form : public CDialog {
  public:
    Form() : CDialog(kTemplate, nullptr) {}
};

class CellBesideAStatic : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_form.Create());
        afx_test::PumpMessages();
        shell::CreateFormFont(m_form, m_font, 40, L"TzArial2", {kCell, kPlain});
        shell::BindResultCells(m_form, m_cells, {kCell}, m_font, m_smaller);
    }
    void TearDown() override {
        m_form.DestroyWindow();
        afx_test::PumpMessages();
    }
    HWND Item(int id) const { return ::GetDlgItem(m_form.m_hWnd, id); }
    void ShowInBoth(const wchar_t* text) const {
        ::SetWindowTextW(Item(kCell), text);
        ::SetWindowTextW(Item(kPlain), text);
    }

    Form m_form;
    CFont m_font;
    CSmallerFonts m_smaller;
    std::array<CResultCell, 1> m_cells;
};

TEST_F(CellBesideAStatic, TextsThatFitAreDrawnAsThePlainStaticDrawsThem) {
    for (const wchar_t* text : {L"a+2b+42200", L"1胆+5托+2特", L"7", L""}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        ShowInBoth(text);
        EXPECT_EQ(FontOf(Item(kCell)), m_font.GetSafeHandle());
        EXPECT_TRUE(SamePicture(ScreenPicture(Item(kCell)), ScreenPicture(Item(kPlain))));
    }
}

TEST_F(CellBesideAStatic, TooWideATextWrapsInTheStaticAndStaysOneLineInTheCell) {
    const wchar_t* text = L"1前胆+10前托+1后胆+10后托";
    ShowInBoth(text);
    const HWND cell = Item(kCell);
    EXPECT_NE(FontOf(cell), m_font.GetSafeHandle());
    EXPECT_EQ(CheckFont(cell, static_cast<HFONT>(m_font)).fault, "");
    ExpectDrawnOnItsLine(cell, static_cast<HFONT>(m_font));
    // The static breaks the line: its first line alone is narrower than the whole text.
    const Picture plain = ScreenPicture(Item(kPlain));
    ::SetWindowTextW(Item(kPlain), L"");
    const RECT ink = Difference(plain, ScreenPicture(Item(kPlain)));
    const LONG whole = Measure(Item(kPlain), static_cast<HFONT>(m_font), text).extent.cx;
    EXPECT_LT(ink.right - ink.left + 1, whole - 40);
}

}  // namespace
