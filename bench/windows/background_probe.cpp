/*
 * Decides whether a dialog has really painted its background by comparing screen pixels with the
 * bitmap in the program file. The constructor unpacks the bitmap into an array of colours,
 * ChoosePoints picks uncovered spots with a distinctive colour, and Shown reads those spots from
 * the screen. ChoosePoints must therefore run before Shown. A failed load leaves the array empty,
 * so no points are chosen and Shown answers false.
 */
#include "bench/windows/background_probe.h"

#include <memory>
#include <type_traits>

namespace bench {
namespace {

constexpr int kBackgroundId = 129;

struct ModuleFree {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
struct ObjectDelete {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};

// The screen's device context for as long as it is needed.
class ScreenDC {
  public:
    ScreenDC() : m_dc(::GetDC(nullptr)) {}
    // A copy would release the same device context twice.
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() { ::ReleaseDC(nullptr, m_dc); }
    operator HDC() const { return m_dc; }

  private:
    HDC m_dc;
};

// Colours an unpainted or half-painted window can show, which prove nothing.
bool Telling(COLORREF colour) {
    return colour != ::GetSysColor(COLOR_BTNFACE) && colour != RGB(0, 0, 0) &&
           colour != RGB(255, 255, 255);
}

}  // namespace

BackgroundProbe::BackgroundProbe(const std::wstring& exe) {
    // Mapped as data, the program's code does not run; the handle serves only to find resources.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree> module(::LoadLibraryExW(
        exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module) {
        return;
    }
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of mapping them to the display's.
    const std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDelete> picture(
        static_cast<HBITMAP>(::LoadImageW(module.get(), MAKEINTRESOURCEW(kBackgroundId),
                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP size{};
    if (!picture || ::GetObjectW(picture.get(), sizeof size, &size) == 0) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.bmWidth;
    // A negative height asks for top-down rows, the order in which PictureAt indexes them.
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel fills exactly one RGBQUAD and rows need no padding, so width times height
    // elements suffice.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> rows(static_cast<size_t>(size.bmWidth) *
                              static_cast<size_t>(size.bmHeight));
    const int copied = ::GetDIBits(ScreenDC(), picture.get(), 0, static_cast<UINT>(size.bmHeight),
                                   rows.data(), &info, DIB_RGB_COLORS);
    if (copied != size.bmHeight) {
        return;
    }
    // Set only after every row was copied; after an early return the width and height stay 0.
    m_width = size.bmWidth;
    m_height = size.bmHeight;
    for (const RGBQUAD& pixel : rows) {
        // RGBQUAD stores blue first, COLORREF has red in its lowest byte; converted here, the
        // colours compare directly with GetPixel's.
        m_pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    }
}

COLORREF BackgroundProbe::PictureAt(POINT client) const {
    // Needs a loaded picture, or the remainder divides by zero. With a picture 200 wide, client x
    // 437 falls on column 37.
    const auto x = static_cast<size_t>(client.x % m_width);
    const auto y = static_cast<size_t>(client.y % m_height);
    return m_pixels[y * static_cast<size_t>(m_width) + x];
}

void BackgroundProbe::ChoosePoints(HWND dialog, size_t count) {
    m_points.clear();
    if (!Loaded()) {
        return;
    }
    RECT client;
    ::GetClientRect(dialog, &client);
    std::vector<POINT> candidates;
    constexpr int kStep = 37;
    // The grid starts half a step in, at 18, then 55, 92 and so on.
    for (LONG y = kStep / 2; y < client.bottom; y += kStep) {
        for (LONG x = kStep / 2; x < client.right; x += kStep) {
            const POINT point{x, y};
            // The call returns the dialog itself only where no visible child covers the point.
            if (::ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE) == dialog &&
                Telling(PictureAt(point))) {
                candidates.push_back(point);
            }
        }
    }
    // With 100 candidates and a count of 16 the stride is 6: indexes 0, 6, up to 90 are taken, and
    // the size test keeps out a 17th at 96.
    const size_t stride = candidates.size() > count ? candidates.size() / count : 1;
    for (size_t i = 0; i < candidates.size() && m_points.size() < count; i += stride) {
        m_points.push_back(candidates[i]);
    }
}

bool BackgroundProbe::Shown(HWND dialog) const {
    // Without this the loop below would have nothing to compare and report success.
    if (m_points.empty()) {
        return false;
    }
    const ScreenDC screen;
    for (const POINT& point : m_points) {
        POINT onScreen = point;
        ::ClientToScreen(dialog, &onScreen);
        // This reads what the screen holds, not the window, so another window in front can also
        // make the answer false.
        if (::GetPixel(screen, onScreen.x, onScreen.y) != PictureAt(point)) {
            return false;
        }
    }
    return true;
}

}  // namespace bench
