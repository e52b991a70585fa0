#include "shell/result_cell.h"

#include "afx/string.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CResultCell, CWnd)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// The static's own layout for a centred text, kept to one line.
constexpr UINT kLineFormat = DT_CENTER | DT_EXPANDTABS | DT_SINGLELINE;

}  // namespace

BOOL CResultCell::Bind(CWnd& control, const CFont& full, const CSmallerFonts& smaller) {
    m_full = &full;
    m_shown = &full;
    m_smaller = &smaller;
    m_lineTop = 0;
    if (!SubclassWindow(control.m_hWnd)) {
        return FALSE;
    }
    FindFreeColumns();
    return TRUE;
}

void CResultCell::FindFreeColumns() {
    CRect client;
    GetClientRect(&client);
    m_width = client.Width();
    m_freeLeft = 0;
    m_freeRight = m_width;
    CRect own = client;
    ClientToScreen(&own);
    // A window beside this one shares most of its rows; one above or below only a few. The
    // dialog may not show yet: what counts is whether the window would.
    for (HWND other = ::GetWindow(m_hWnd, GW_HWNDFIRST); other != nullptr;
         other = ::GetWindow(other, GW_HWNDNEXT)) {
        CRect its;
        ::GetWindowRect(other, &its);
        CRect common;
        const bool shown = (::GetWindowLongW(other, GWL_STYLE) & WS_VISIBLE) != 0;
        if (other == m_hWnd || !shown || !::IntersectRect(&common, &its, &own) ||
            2 * common.Height() <= own.Height()) {
            continue;
        }
        if (its.left > own.left) {
            m_freeRight = std::min(m_freeRight, its.left - own.left);
        } else {
            m_freeLeft = std::max(m_freeLeft, its.right - own.left);
        }
    }
}

bool CResultCell::Fits(LONG width) const {
    // Where the static's centred line starts.
    const LONG left = (m_width - width) / 2;
    return left >= m_freeLeft && left + width <= m_freeRight;
}

void CResultCell::Fit(LPCWSTR text) {
    m_shown = m_full;
    m_lineTop = 0;
    const int length = text != nullptr ? ::lstrlenW(text) : 0;
    if (length == 0) {
        return;
    }
    CClientDC dc(this);
    const SelectGuard full = dc.SelectObject(*m_full);
    if (Fits(dc.GetTextExtent(text, length).cx)) {
        return;
    }
    TEXTMETRIC fullMetrics{};
    dc.GetTextMetrics(&fullMetrics);
    for (int height = m_smaller->FullHeight() - 1; height >= 1; --height) {
        const CFont* font = m_smaller->Height(height);
        const SelectGuard smaller = dc.SelectObject(*font);
        if (height == 1 || Fits(dc.GetTextExtent(text, length).cx)) {
            TEXTMETRIC metrics{};
            dc.GetTextMetrics(&metrics);
            m_shown = font;
            m_lineTop = (fullMetrics.tmHeight - metrics.tmHeight) / 2;
            return;
        }
    }
}

LRESULT CResultCell::OnSetText(WPARAM, LPARAM lParam) {
    Fit(reinterpret_cast<LPCWSTR>(lParam));
    // Held from drawing meanwhile: the static would draw a new text at once, on its top line.
    const bool visible = (GetStyle() & WS_VISIBLE) != 0;
    if (visible) {
        SendMessage(WM_SETREDRAW, FALSE);
    }
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*m_shown)), FALSE);
    const LRESULT result = Default();
    if (visible) {
        SendMessage(WM_SETREDRAW, TRUE);
        Invalidate();
    }
    return result;
}

void CResultCell::OnPaint() {
    if (!Shrunk()) {
        Default();
        return;
    }
    const CPaintDC dc(this);
    Draw(dc);
}

LRESULT CResultCell::OnPrintClient(WPARAM wParam, LPARAM) {
    if (!Shrunk()) {
        return Default();
    }
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(wParam));
    Draw(dc);
    dc.Detach();
    return 0;
}

void CResultCell::Draw(const CDC& dc) const {
    CRect client;
    GetClientRect(&client);
    const auto brush = reinterpret_cast<HBRUSH>(
        GetParent()->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                 reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush != nullptr) {
        ::FillRect(dc.GetSafeHdc(), &client, brush);
    }
    const SelectGuard font = dc.SelectObject(*m_shown);
    const CString text = GetWindowText();
    CRect line = client;
    line.top += m_lineTop;
    dc.DrawText(text, &line, kLineFormat);
}
