#include "shell/result_cell.h"

#include "afx/string.h"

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
    return SubclassWindow(control.m_hWnd);
}

void CResultCell::Fit(LPCWSTR text) {
    m_shown = m_full;
    m_lineTop = 0;
    const int length = text != nullptr ? ::lstrlenW(text) : 0;
    if (length == 0) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    const SelectGuard full = dc.SelectObject(*m_full);
    if (dc.GetTextExtent(text, length).cx <= client.Width()) {
        return;
    }
    TEXTMETRIC fullMetrics{};
    dc.GetTextMetrics(&fullMetrics);
    for (int height = m_smaller->FullHeight() - 1; height >= 1; --height) {
        const CFont* font = m_smaller->Height(height);
        const SelectGuard smaller = dc.SelectObject(*font);
        if (height == 1 || dc.GetTextExtent(text, length).cx <= client.Width()) {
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
