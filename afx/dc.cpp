/*
 * Wraps GDI device contexts so that the objects' destructors give back what was taken. In CDC,
 * m_owned separates a memory DC that must be deleted from a mere view of a handle. CPaintDC and
 * CClientDC attach their handle as a view and give it back in their own destructors, so the base
 * destructor finds nothing left to do. The drawing methods pass straight through to GDI on m_hDC,
 * and GdiCounters is told when DCs are created and released.
 */
#include "afx/dc.h"

#include "afx/window.h"

#include <utility>

SelectGuard::SelectGuard(HDC dc, HGDIOBJ object)
    : m_dc(dc), m_previous(dc && object ? ::SelectObject(dc, object) : nullptr) {
    // A failed selection has nothing to put back, so both members are cleared and Restore does
    // nothing.
    if (m_previous == nullptr || m_previous == HGDI_ERROR) {
        m_dc = nullptr;
        m_previous = nullptr;
    }
}

SelectGuard::SelectGuard(SelectGuard&& other) noexcept
    : m_dc(std::exchange(other.m_dc, nullptr)),
      m_previous(std::exchange(other.m_previous, nullptr)) {}

SelectGuard& SelectGuard::operator=(SelectGuard&& other) noexcept {
    if (this != &other) {
        // The object this guard replaced goes back first; only then does it take over the other
        // guard's duty, leaving that one empty.
        Restore();
        m_dc = std::exchange(other.m_dc, nullptr);
        m_previous = std::exchange(other.m_previous, nullptr);
    }
    return *this;
}

void SelectGuard::Restore() {
    if (m_dc != nullptr) {
        ::SelectObject(m_dc, m_previous);
        // Clearing the members makes a later call, such as the one from the destructor, do
        // nothing.
        m_dc = nullptr;
        m_previous = nullptr;
    }
}

// The source ends up null and not owning, so just one of the two objects deletes the DC.
CDC::CDC(CDC&& other) noexcept
    : m_hDC(std::exchange(other.m_hDC, nullptr)), m_owned(std::exchange(other.m_owned, false)) {}

CDC& CDC::operator=(CDC&& other) noexcept {
    if (this != &other) {
        DeleteDC();
        m_hDC = std::exchange(other.m_hDC, nullptr);
        m_owned = std::exchange(other.m_owned, false);
    }
    return *this;
}

CDC::~CDC() {
    DeleteDC();
}

void CDC::Attach(HDC dc) {
    // A memory DC still owned from before is deleted here; overwriting m_hDC alone would leak it.
    DeleteDC();
    m_hDC = dc;
    m_owned = false;
}

HDC CDC::Detach() {
    // The caller takes over the duty to delete an owned DC, so it leaves the count here. A view
    // was never counted by this class.
    if (m_owned) {
        afx::GdiCounters::Released(afx::GdiKind::MemoryDC);
        m_owned = false;
    }
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    DeleteDC();
    // With a null argument the new memory DC is compatible with the screen.
    m_hDC = ::CreateCompatibleDC(dc ? dc->GetSafeHdc() : nullptr);
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_owned = true;
    afx::GdiCounters::Created(afx::GdiKind::MemoryDC);
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // A view is only forgotten, not deleted, and the result is FALSE.
    if (!m_owned) {
        m_hDC = nullptr;
        return FALSE;
    }
    // Detach updates the counter and clears the members before the handle is deleted, so a second
    // call finds nothing owned.
    return ::DeleteDC(Detach());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY,
                 DWORD rop) const {
    // A null source suits raster operations that read none, such as PATCOPY or BLACKNESS.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                    rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX,
                     int sourceY, int sourceWidth, int sourceHeight, DWORD rop) const {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX,
                        sourceY, sourceWidth, sourceHeight, rop);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) const {
    // ExtTextOut with an opaque rectangle fills without a brush of its own.
    const COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) const {
    // The right and bottom edges are exclusive: x 10 with width 5 gives right 15 and fills columns
    // 10 to 14.
    const RECT rect{x, y, x + width, y + height};
    FillSolidRect(&rect, color);
}

BOOL CDC::FillRect(LPCRECT rect, const CBrush* brush) const {
    // The brush is dereferenced, so it must not be null.
    return ::FillRect(m_hDC, rect, static_cast<HBRUSH>(*brush));
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) const {
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) const {
    return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    // If the measurement fails, the caller gets a size of 0 by 0.
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text, text.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const {
    return ::GetTextMetricsW(m_hDC, metrics);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) const {
    return ::DrawEdge(m_hDC, rect, edge, flags);
}

void CDC::DrawFocusRect(LPCRECT rect) const {
    ::DrawFocusRect(m_hDC, rect);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) const {
    return ::DrawIcon(m_hDC, x, y, icon);
}

int CDC::SetBkMode(int mode) const {
    return ::SetBkMode(m_hDC, mode);
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hDC);
}
COLORREF CDC::SetBkColor(COLORREF color) const {
    return ::SetBkColor(m_hDC, color);
}
COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}
COLORREF CDC::SetTextColor(COLORREF color) const {
    return ::SetTextColor(m_hDC, color);
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}
COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) const {
    return ::SetPixel(m_hDC, x, y, color);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->GetSafeHwnd()) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
    afx::GdiCounters::Created(afx::GdiKind::WindowDC);
}

CPaintDC::~CPaintDC() {
    // EndPaint takes the DC from m_ps, so m_hDC can be dropped before it.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
    afx::GdiCounters::Released(afx::GdiKind::WindowDC);
}

// A null window leads to GetDC(nullptr), which gives the DC of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : CClientDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}

CClientDC::CClientDC(HWND wnd) : m_hWnd(wnd) {
    Attach(::GetDC(m_hWnd));
    // Counting only a DC that was obtained matches the null test in the destructor.
    if (m_hDC != nullptr) {
        afx::GdiCounters::Created(afx::GdiKind::WindowDC);
    }
}

// The base move takes only the CDC part of the source, so its m_hWnd is still there to be moved
// next. The source keeps a null DC and its destructor releases nothing.
CClientDC::CClientDC(CClientDC&& other) noexcept
    : CDC(std::move(other)), m_hWnd(std::exchange(other.m_hWnd, nullptr)) {}

CClientDC::~CClientDC() {
    // ReleaseDC needs the same window that GetDC was given, which is why m_hWnd is kept beside the
    // DC.
    const HDC dc = Detach();
    if (dc != nullptr) {
        ::ReleaseDC(m_hWnd, dc);
        afx::GdiCounters::Released(afx::GdiKind::WindowDC);
    }
}
