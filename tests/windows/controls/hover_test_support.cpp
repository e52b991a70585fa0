/*
 * Exercises hover buttons in two ways: through a live dialog driven by real mouse input, and
 * through direct calls to DrawItem that paint into an off-screen canvas. Injected input has no
 * effect on the dialog until this thread pumps its messages, so a test moves or presses first and
 * then pumps until the expected state shows. Paintings, regions and bitmap resources come back as
 * colours, bounding rectangles or grids indexed row first, which makes them comparable with one
 * another.
 */
#include "tests/windows/controls/hover_test_support.h"

#include "afx/data_exchange.h"

#include <algorithm>
#include <cstddef>
#include <thread>

namespace hover_test {

BEGIN_MESSAGE_MAP(CUncheckProbe, CWnd)
ON_MESSAGE(UWM_UNCHECK, OnUncheck)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CHoverTestDlg, CDialog)
ON_BN_CLICKED(IDC_PUSH, OnPushClicked)
END_MESSAGE_MAP()

void CHoverTestDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_PUSH, m_push);
    DDX_Control(dx, IDC_RADIO_A, m_radioA);
    DDX_Control(dx, IDC_RADIO_B, m_radioB);
    DDX_Control(dx, IDC_GROUP_PROBE, m_groupProbe);
    DDX_Control(dx, IDC_RADIO_C, m_radioC);
}

void HoverDialogTest::SetUp() {
    // The cursor leaves before the dialog exists, so no button opens under it and starts out
    // hovered. If creation fails, the assertion skips the test body, but TearDown still runs.
    MoveCursor(Elsewhere());
    ASSERT_TRUE(m_dialog.Create());
    PumpFor(std::chrono::milliseconds(100));
}

void HoverDialogTest::TearDown() {
    m_dialog.DestroyWindow();
}

void PumpMessages() {
    MSG msg;
    // The null window takes messages for every window of this thread. PeekMessageW returns at once
    // on an empty queue, so this never waits for input.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock: one that already holds returns true without
    // pumping, and one that the last round of messages fulfils still counts after the limit has
    // passed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MoveCursor(POINT screen) {
    ::SetCursorPos(screen.x, screen.y);
}

namespace {

void SendButton(DWORD flags) {
    // The zeroed offsets and the missing move flag make the button act wherever the cursor is, so
    // MoveCursor has to come first.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

}  // namespace

void PressLeft() {
    SendButton(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseLeft() {
    SendButton(MOUSEEVENTF_LEFTUP);
}

POINT Elsewhere() {
    // On a primary screen of 1920 x 1080 this is (1900, 1060).
    return {::GetSystemMetrics(SM_CXSCREEN) - 20, ::GetSystemMetrics(SM_CYSCREEN) - 20};
}

POINT ScreenPoint(HWND wnd, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(wnd, &point);
    return point;
}

POINT ScreenCentre(HWND wnd) {
    const CRect client = ClientRect(wnd);
    return ScreenPoint(wnd, client.Width() / 2, client.Height() / 2);
}

CRect ClientRect(HWND wnd) {
    CRect rect;
    ::GetClientRect(wnd, rect);
    return rect;
}

CRect RectInParent(HWND wnd) {
    // A rectangle is two points in memory, so a count of 2 converts both corners. The null source
    // window stands for screen coordinates.
    CRect rect;
    ::GetWindowRect(wnd, rect);
    ::MapWindowPoints(nullptr, ::GetParent(wnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool IsPushed(HWND button) {
    // The state also carries check and focus bits, so only the pushed bit is tested.
    return (::SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

COLORREF WindowPixel(HWND wnd, int x, int y) {
    // This reads what is already on the screen; a repaint still waiting in the queue has to be
    // pumped first.
    const HDC dc = ::GetDC(wnd);
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return colour;
}

Canvas::Canvas(int width, int height, COLORREF background) : m_width(width), m_height(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The negative height stores the top row first, and 32-bit pixels need no row padding, so
    // Pixel can index with y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The bitmap owns the pixel memory, so m_bits is valid only until the destructor deletes it.
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<const std::uint32_t*>(bits);
    m_dc = ::CreateCompatibleDC(nullptr);
    m_previous = ::SelectObject(m_dc, m_bitmap);
    // Opaque output with no characters just fills the rectangle with the background colour,
    // without a brush to create and delete.
    const RECT all{0, 0, width, height};
    ::SetBkColor(m_dc, background);
    ::ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
}

// The bitmap must leave the device context before it can be deleted, hence the order.
Canvas::~Canvas() {
    ::SelectObject(m_dc, m_previous);
    ::DeleteDC(m_dc);
    ::DeleteObject(m_bitmap);
}

COLORREF Canvas::Pixel(int x, int y) const {
    ::GdiFlush();
    // GDI may still hold batched drawing, so it is flushed before the memory is read. Red and blue
    // trade places: RGB(40, 60, 200) lies here as 0x00283CC8, while a COLORREF keeps red in the
    // lowest byte. The point must lie inside the canvas.
    const std::uint32_t bgrx =
        m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
}

CRect Canvas::Bounds(const std::function<bool(COLORREF)>& keep) const {
    // The rectangle starts inside out, so the first kept pixel sets all four edges. Right and
    // bottom are exclusive: a lone pixel at (3, 2) gives (3, 2, 4, 3). With no pixel kept it stays
    // inverted and becomes the zero rectangle.
    CRect bounds(m_width, m_height, 0, 0);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (keep(Pixel(x, y))) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
        }
    }
    return bounds.IsRectEmpty() ? CRect() : bounds;
}

std::unique_ptr<Canvas> PaintItem(CHoverButton& button, UINT itemState, COLORREF background,
                                  SIZE canvasSize) {
    const CRect item = ClientRect(button.m_hWnd);
    auto canvas =
        std::make_unique<Canvas>(canvasSize.cx > 0 ? canvasSize.cx : item.Width(),
                                 canvasSize.cy > 0 ? canvasSize.cy : item.Height(), background);
    DRAWITEMSTRUCT drawItem{};
    drawItem.CtlType = ODT_BUTTON;
    drawItem.CtlID = static_cast<UINT>(::GetDlgCtrlID(button.m_hWnd));
    drawItem.itemAction = ODA_DRAWENTIRE;
    drawItem.itemState = itemState;
    drawItem.hwndItem = button.m_hWnd;
    drawItem.hDC = canvas->Dc();
    drawItem.rcItem = item;
    button.DrawItem(&drawItem);
    return canvas;
}

Grid Rasterise(const std::vector<RECT>& rects, int width, int height) {
    Grid grid(static_cast<size_t>(height), std::vector<bool>(static_cast<size_t>(width), false));
    for (const RECT& rect : rects) {
        // Clipping to the grid keeps the indices valid: a rectangle from -2 to 3 across sets
        // columns 0, 1 and 2. Overlaps simply set a cell twice.
        for (LONG y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, height); ++y) {
            for (LONG x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, width);
                 ++x) {
                grid[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
            }
        }
    }
    return grid;
}

std::vector<RECT> RegionRects(HRGN region) {
    // The first call only reports the size needed, the second fills the buffer: a header with the
    // count, then the rectangles.
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<std::byte> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    ::GetRegionData(region, size, data);
    const auto* first = reinterpret_cast<const RECT*>(data->Buffer);
    return {first, first + data->rdh.nCount};
}

Grid NonWhitePixels(UINT id) {
    const HBITMAP bitmap = ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
    BITMAP info{};
    ::GetObjectW(bitmap, sizeof(info), &info);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, bitmap);
    Grid grid(static_cast<size_t>(info.bmHeight),
              std::vector<bool>(static_cast<size_t>(info.bmWidth), false));
    for (int y = 0; y < info.bmHeight; ++y) {
        for (int x = 0; x < info.bmWidth; ++x) {
            // The comparison is exact, so even a nearly white pixel counts as set.
            grid[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                ::GetPixel(dc, x, y) != RGB(255, 255, 255);
        }
    }
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return grid;
}

GdiSnapshot LiveGdiObjects() {
    GdiSnapshot live{};
    // A kind's numeric value is its index, so two snapshots can be compared kind by kind.
    for (size_t kind = 0; kind < live.size(); ++kind) {
        live[kind] = afx::GdiCounters::Live(static_cast<afx::GdiKind>(kind));
    }
    return live;
}

}  // namespace hover_test
