// What the hover-button tests share: the test dialog with its bound buttons, the colours of the
// generated bitmaps, real mouse input, the message pump and pixels read back from paintings.
#pragma once

#include "afx/dialog.h"
#include "afx/gdi_counters.h"
#include "controls/hover_button.h"
#include "tests/windows/controls/test_resources.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace hover_test {

// The colours that make_test_bitmaps.py gives the faces.
inline constexpr COLORREF kNormal = RGB(200, 40, 40);
inline constexpr COLORREF kPressed = RGB(40, 160, 40);
inline constexpr COLORREF kHover = RGB(40, 60, 200);
inline constexpr COLORREF kDisabled = RGB(190, 170, 30);
inline constexpr COLORREF kFocus = RGB(150, 50, 150);
inline constexpr COLORREF kHalfLeft = RGB(230, 120, 20);
inline constexpr COLORREF kHalfRight = RGB(20, 120, 230);
inline constexpr COLORREF kCornerMask = RGB(236, 240, 248);
inline constexpr SIZE kFaceSize{24, 16};

// A hover button that counts its paintings and shows the region it handed to its window.
class CProbeButton : public CHoverButton {
  public:
    using CHoverButton::m_hRegion;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override {
        ++m_paints;
        CHoverButton::DrawItem(drawItem);
    }

    int m_paints = 0;
};

// A plain control that counts the UWM_UNCHECK it receives.
class CUncheckProbe : public CWnd {
  public:
    int m_unchecks = 0;

  protected:
    LRESULT OnUncheck(WPARAM, LPARAM) {
        ++m_unchecks;
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

// The modeless test dialog; its first data exchange binds the buttons.
class CHoverTestDlg : public CDialog {
  public:
    CHoverTestDlg() : CDialog(IDD_HOVER) {}

    CProbeButton m_push;
    CProbeButton m_radioA;
    CProbeButton m_radioB;
    CProbeButton m_radioC;
    CUncheckProbe m_groupProbe;
    int m_clicks = 0;

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnPushClicked() { ++m_clicks; }

    DECLARE_MESSAGE_MAP()
};

// Dispatches what is waiting for this thread's windows.
void PumpMessages();
// Pumps until `done` holds or the time is up; whether it held.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));
// Pumps for a while, for the messages that must NOT come.
void PumpFor(std::chrono::milliseconds span);

// Real input, as the platform delivers it to the window under the cursor.
void MoveCursor(POINT screen);
void PressLeft();
void ReleaseLeft();
// A screen point far from the dialog.
POINT Elsewhere();
// The screen point of client point (x, y) of `wnd`.
POINT ScreenPoint(HWND wnd, int x, int y);
POINT ScreenCentre(HWND wnd);

CRect ClientRect(HWND wnd);
// The window's rectangle in its parent's client coordinates.
CRect RectInParent(HWND wnd);
bool IsPushed(HWND button);
// What the window shows at client point (x, y) now.
COLORREF WindowPixel(HWND wnd, int x, int y);

// A 32-bit memory canvas to paint a button into through DrawItem.
class Canvas {
  public:
    Canvas(int width, int height, COLORREF background);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF Pixel(int x, int y) const;
    // The smallest rectangle holding every pixel for which `keep` holds; empty when none.
    CRect Bounds(const std::function<bool(COLORREF)>& keep) const;

  private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    const std::uint32_t* m_bits = nullptr;
};

// Paints `button` through its DrawItem into a canvas of `size` (the item rectangle is the
// button's client rectangle), over `background`.
std::unique_ptr<Canvas> PaintItem(CHoverButton& button, UINT itemState,
                                  COLORREF background = RGB(0, 0, 0), SIZE canvasSize = {0, 0});

// The pixels of a region as a grid of rows, true where the region covers them.
using Grid = std::vector<std::vector<bool>>;
Grid Rasterise(const std::vector<RECT>& rects, int width, int height);
std::vector<RECT> RegionRects(HRGN region);
// The pixels of bitmap resource `id` that are not white.
Grid NonWhitePixels(UINT id);

// The layer's live GDI objects of every kind.
using GdiSnapshot = std::array<long, afx::kGdiKindCount>;
GdiSnapshot LiveGdiObjects();

// Names a parameterised case after the `name` of its table row.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

// Prints a table row by its name, for the names of the cases that ctest lists. Test files
// bring it into their own namespace, where argument-dependent lookup finds it.
template <class Row>
requires requires(const Row& row) {
    std::string(row.name);
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The test dialog opened with the cursor away from it, closed at the end.
class HoverDialogTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND Push() const { return m_dialog.m_push.m_hWnd; }

    CHoverTestDlg m_dialog;
};

}  // namespace hover_test
