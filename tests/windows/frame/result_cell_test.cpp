// A result cell beside a plain static of the same size and font: a text that fits is drawn by
// both alike, pixel for pixel; one too wide wraps in the static and stays one line in the cell,
// unless the cell has no DC to measure in, when it is drawn as the static draws it.
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/gdi_counters.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"
#include "tests/windows/calculator/whole_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <utility>

namespace {

using namespace calculator_test;

constexpr UINT kTemplate = 301;
constexpr UINT kCoveredTemplate = 302;
constexpr int kCell = 1034;
constexpr int kPlain = 1037;

class Form : public CDialog {
  public:
    explicit Form(UINT templateId = kTemplate) : CDialog(templateId, nullptr) {}
};

class CellBesideAStatic : public ::testing::Test {
  protected:
    CellBesideAStatic() = default;
    explicit CellBesideAStatic(CSmallerFonts::MeasuringDcFactory makeMeasuringDc)
        : m_smaller(std::move(makeMeasuringDc)) {}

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

// Asked for a DC compatible with one that is deleted already, the platform makes none.
int g_factoryCalls = 0;

BOOL CompatibleWithADeletedDc(CDC& dc) {
    ++g_factoryCalls;
    CDC gone;
    if (!gone.CreateCompatibleDC(nullptr)) {
        return FALSE;
    }
    CDC deleted;
    deleted.Attach(gone.GetSafeHdc());
    gone.DeleteDC();
    return dc.CreateCompatibleDC(&deleted);
}

class CellThatCannotMeasure : public CellBesideAStatic {
  protected:
    CellThatCannotMeasure() : CellBesideAStatic(&CompatibleWithADeletedDc) {}

    void SetUp() override {
        g_factoryCalls = 0;
        m_memoryDcs = afx::GdiCounters::Live(afx::GdiKind::MemoryDC);
        CellBesideAStatic::SetUp();
    }

    long m_memoryDcs = 0;
};

TEST_F(CellThatCannotMeasure, DrawsEveryTextAsThePlainStaticDoes) {
    ASSERT_EQ(g_factoryCalls, 1);
    ASSERT_FALSE(m_smaller.CanMeasure()) << "the measuring DC was made after all";
    EXPECT_EQ(afx::GdiCounters::Live(afx::GdiKind::MemoryDC), m_memoryDcs);
    // The wide text wraps in both, at the full font.
    for (const wchar_t* text : {L"1前胆+10前托+1后胆+10后托", L"a+2b+42200", L"", L"7"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        ShowInBoth(text);
        EXPECT_EQ(FontOf(Item(kCell)), m_font.GetSafeHandle());
        EXPECT_TRUE(SamePicture(ScreenPicture(Item(kCell)), ScreenPicture(Item(kPlain))));
    }
}

// The free columns end before the middle, so that no width, not even none, fits there: the
// cell would go on to the heights in proportion to the width it measured.
TEST(CoveredCell, WithoutADcToMeasureInKeepsItsTextAtTheFullFont) {
    Form form(kCoveredTemplate);
    ASSERT_TRUE(form.Create());
    afx_test::PumpMessages();
    CFont font;
    CSmallerFonts smaller(&CompatibleWithADeletedDc);
    std::array<CResultCell, 1> cells;
    shell::CreateFormFont(form, font, 40, L"TzArial2", {kCell});
    shell::BindResultCells(form, cells, {kCell}, font, smaller);
    ASSERT_FALSE(smaller.CanMeasure());
    const HWND cell = ::GetDlgItem(form.m_hWnd, kCell);
    for (const wchar_t* text : {L"1前胆+10前托+1后胆+10后托", L"7"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        ::SetWindowTextW(cell, text);
        afx_test::PumpMessages();
        EXPECT_EQ(FontOf(cell), font.GetSafeHandle());
        EXPECT_EQ(CWnd::FromHandle(cell)->GetWindowText(), CString(text));
    }
    form.DestroyWindow();
    afx_test::PumpMessages();
}

TEST_F(CellBesideAStatic, MeasuresInADcOfItsOwn) {
    EXPECT_TRUE(m_smaller.CanMeasure());
}

}  // namespace
