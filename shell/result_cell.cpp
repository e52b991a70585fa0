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

BOOL CResultCell::Bind(CWnd& control, const CFont& full, CSmallerFonts& smaller) {
    m_full = &full;
    m_shown = &full;
    m_smaller = &smaller;
    m_lineTop = 0;
    m_columnsFound = false;
    return SubclassWindow(control.m_hWnd);
}

void CResultCell::FindFreeColumns() {
    m_columnsFound = true;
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
    // Without a DC to measure in, the static shows the text as it would without the cell.
    if (length == 0 || !m_smaller->CanMeasure()) {
        return;
    }
    if (!m_columnsFound) {
        FindFreeColumns();
    }
    const int full = m_smaller->FullHeight();
    // Short texts fit whatever their characters: no need to measure them.
    if (Fits(m_smaller->WidestLine(length))) {
        return;
    }
    const LONG fullWidth = m_smaller->Width(full, text, length);
    if (fullWidth <= 0 || Fits(fullWidth) || full == 1) {
        return;
    }
    // Widths grow about in step with the height: start from the height the free columns
    // would take in proportion, then step to the largest that fits, the next one up not.
    const auto fitsAt = [&](int height) { return Fits(m_smaller->Width(height, text, length)); };
    const LONG room = std::max(m_freeRight - m_freeLeft, LONG{0});
    int height = std::clamp(static_cast<int>(full * room / fullWidth), 1, full - 1);
    if (fitsAt(height)) {
        while (height + 1 < full && fitsAt(height + 1)) {
            ++height;
        }
    } else {
        while (height > 1 && !fitsAt(height)) {
            --height;
        }
    }
    m_shown = m_smaller->Height(height);
    m_lineTop = (m_smaller->LineHeight(full) - m_smaller->LineHeight(height)) / 2;
}

LRESULT CResultCell::OnSetText(WPARAM, LPARAM lParam) {
    const CFont* before = m_shown;
    Fit(reinterpret_cast<LPCWSTR>(lParam));
    // A text at the full font after one at it: the static's own drawing is the right one.
    if (before == m_full && !Shrunk()) {
        return Default();
    }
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
