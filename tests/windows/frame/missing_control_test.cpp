// The frame's font and result-field set-up given a control id that the form's template lacks:
// the other controls get their font and cells, the missing one is left out, and a debug build
// says so in the debugger's output. Built twice: as the programs are, and with the frame's
// debug checks compiled in.
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr UINT kTemplate = 300;
constexpr int kWide = 1034;
constexpr int kMissing = 1035;
constexpr int kNarrow = 1036;

// What the process writes to the debugger's output meanwhile: each such write raises an
// exception that the process's vectored handlers see first.
class DebugOutputCapture {
  public:
    DebugOutputCapture() : m_handler(::AddVectoredExceptionHandler(1, &Seen)) { Active() = this; }
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;
    ~DebugOutputCapture() {
        ::RemoveVectoredExceptionHandler(m_handler);
        Active() = nullptr;
    }

    const std::vector<std::string>& Lines() const { return m_lines; }

  private:
    static DebugOutputCapture*& Active() {
        static DebugOutputCapture* active = nullptr;
        return active;
    }

    static LONG CALLBACK Seen(EXCEPTION_POINTERS* exception) {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2 &&
            Active() != nullptr) {
            const auto* text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
            Active()->m_lines.emplace_back(text);
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    PVOID m_handler;
    std::vector<std::string> m_lines;
};

class Form : public CDialog {
  public:
    Form() : CDialog(kTemplate, nullptr) {}
};

// The set-up of a font and its result cells for 1034, 1035 and 1036; what the debugger's
// output received meanwhile.
std::vector<std::string> SetUpWithAMissingControl() {
    const DebugOutputCapture output;
    Form form;
    EXPECT_TRUE(form.Create());
    afx_test::PumpMessages();
    CFont font;
    CSmallerFonts smaller;
    std::array<CResultCell, 3> cells;
    shell::CreateFormFont(form, font, 40, L"TzArial2", {kWide, kMissing, kNarrow});
    shell::BindResultCells(form, cells, {kWide, kMissing, kNarrow}, font, smaller);

    const HWND wide = ::GetDlgItem(form.m_hWnd, kWide);
    const HWND narrow = ::GetDlgItem(form.m_hWnd, kNarrow);
    const auto fontOf = [](HWND wnd) {
        return reinterpret_cast<HGDIOBJ>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
    };
    EXPECT_EQ(fontOf(wide), font.GetSafeHandle());
    EXPECT_EQ(fontOf(narrow), font.GetSafeHandle());
    EXPECT_EQ(cells[0].m_hWnd, wide);
    EXPECT_EQ(cells[1].m_hWnd, nullptr) << "no window for the missing control's cell";
    EXPECT_EQ(cells[2].m_hWnd, narrow);
    // The cell after the missing one is at work: a text too wide for it gets a smaller font.
    ::SetWindowTextW(narrow, L"a+11b+386330");
    EXPECT_NE(fontOf(narrow), font.GetSafeHandle());
    ::SetWindowTextW(narrow, L"1");
    EXPECT_EQ(fontOf(narrow), font.GetSafeHandle());

    form.DestroyWindow();
    afx_test::PumpMessages();
    return output.Lines();
}

#ifdef NDEBUG
TEST(FrameSetUpAsReleased, MissingControlIsLeftOutWithoutAWord) {
    EXPECT_EQ(SetUpWithAMissingControl(), std::vector<std::string>{});
}
#else
TEST(FrameSetUpWithDebugChecks, MissingControlIsReportedOncePerStepAndLeftOut) {
    const std::string report = "calculator frame: the dialog has no control 1035; left out\n";
    EXPECT_EQ(SetUpWithAMissingControl(), (std::vector<std::string>{report, report}));
}
#endif

}  // namespace
