#include "afx/window.h"

#include "afx/app.h"
#include "afx/data_exchange.h"
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/menu.h"

#include <commctrl.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr UINT_PTR kSubclassId = 0xAF0;
// The property that names the object of a bound window.
constexpr const wchar_t* kBoundObjectProperty = L"afx.CWnd.BoundObject";

// Views of windows that no object is bound to. A view is reused only once its window is gone,
// so a pointer handed out stays valid as long as its window lives.
std::vector<std::unique_ptr<CWnd>>& Temporaries() {
    thread_local std::vector<std::unique_ptr<CWnd>> temporaries;
    return temporaries;
}

}  // namespace

CWnd::~CWnd() {
    if (m_subclassed) {
        UnsubclassWindow();
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

void CWnd::Bind(HWND wnd) {
    ::SetPropW(wnd, kBoundObjectProperty, this);
}

void CWnd::Unbind(HWND wnd) {
    ::RemovePropW(wnd, kBoundObjectProperty);
}

CWnd* CWnd::FromHandlePermanent(HWND wnd) {
    // Objects serve the windows of their own thread; another process's window may carry the
    // mark of an object that lives there.
    if (wnd == nullptr || ::GetWindowThreadProcessId(wnd, nullptr) != ::GetCurrentThreadId()) {
        return nullptr;
    }
    return static_cast<CWnd*>(::GetPropW(wnd, kBoundObjectProperty));
}

CWnd* CWnd::FromHandle(HWND wnd) {
    if (wnd == nullptr) {
        return nullptr;
    }
    if (CWnd* bound = FromHandlePermanent(wnd)) {
        return bound;
    }
    CWnd* reusable = nullptr;
    for (const auto& view : Temporaries()) {
        if (view->m_hWnd == wnd) {
            return view.get();
        }
        if (reusable == nullptr && !::IsWindow(view->m_hWnd)) {
            reusable = view.get();
        }
    }
    if (reusable == nullptr) {
        reusable = Temporaries().emplace_back(std::make_unique<CWnd>()).get();
    }
    reusable->m_hWnd = wnd;
    return reusable;
}

BOOL CWnd::Attach(HWND wnd) {
    if (m_hWnd != nullptr || wnd == nullptr) {
        return FALSE;
    }
    m_hWnd = wnd;
    return TRUE;
}

HWND CWnd::Detach() {
    if (m_subclassed) {
        return UnsubclassWindow();
    }
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::SubclassWindow(HWND wnd) {
    if (m_hWnd != nullptr || wnd == nullptr || FromHandlePermanent(wnd) != nullptr) {
        return FALSE;
    }
    m_hWnd = wnd;
    PreSubclassWindow();
    if (!::SetWindowSubclass(wnd, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        m_hWnd = nullptr;
        return FALSE;
    }
    Bind(wnd);
    m_subclassed = true;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr) {
        return FALSE;
    }
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (!m_subclassed) {
        return nullptr;
    }
    ::RemoveWindowSubclass(m_hWnd, &SubclassProc, kSubclassId);
    Unbind(m_hWnd);
    m_subclassed = false;
    return std::exchange(m_hWnd, nullptr);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR refData) {
    auto* self = reinterpret_cast<CWnd*>(refData);
    if (message != WM_NCDESTROY) {
        return self->Dispatch(message, wParam, lParam);
    }
    // The window goes: let it finish, then the object no longer stands for it.
    const LRESULT result = ::DefSubclassProc(wnd, message, wParam, lParam);
    ::RemoveWindowSubclass(wnd, &SubclassProc, kSubclassId);
    Unbind(wnd);
    self->m_subclassed = false;
    self->m_hWnd = nullptr;
    return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    const afx::Message outer = std::exchange(m_current, afx::Message{message, wParam, lParam});
    const LRESULT result = WindowProc(message, wParam, lParam);
    m_current = outer;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const afx::Message m{message, wParam, lParam};
    if (OnCmdMsg(m, *result)) {
        return TRUE;
    }
    if (message == WM_COMMAND) {
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->OnCmdMsg(m, *result)) {
            return TRUE;
        }
    }
    if (message == WM_DRAWITEM) {
        const auto* drawItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (drawItem != nullptr && drawItem->CtlType != ODT_MENU) {
            CWnd* child = FromHandlePermanent(drawItem->hwndItem);
            if (child != nullptr && child != this) {
                return child->OnChildNotify(message, wParam, lParam, result);
            }
        }
    }
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_subclassed) {
        return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const afx::DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace {

BOOL ModifyLong(HWND wnd, int index, DWORD remove, DWORD add, UINT flags) {
    const auto style = static_cast<DWORD>(::GetWindowLongW(wnd, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    ::SetWindowLongW(wnd, index, static_cast<LONG>(changed));
    if (flags != 0) {
        ::SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                          flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}
void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

int CWnd::SetWindowRgn(HRGN region, BOOL redraw) {
    return ::SetWindowRgn(m_hWnd, region, redraw);
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
CClientDC CWnd::GetDC() {
    return CClientDC(this);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}
BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetNextDlgGroupItem(const CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}

void CWnd::GetWindowText(CString& text) const {
    text = GetWindowText();
}

CString CWnd::GetWindowText() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLength()) + 1, L'\0');
    const int length = ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(length > 0 ? length : 0));
    return CString(std::move(text));
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthW(m_hWnd);
}
void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowTextW(m_hWnd, text);
}
void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    ::SetDlgItemTextW(m_hWnd, id, text);
}

void CWnd::GetDlgItemText(int id, CString& text) const {
    const HWND item = ::GetDlgItem(m_hWnd, id);
    text = item ? FromHandle(item)->GetWindowText() : CString();
}

void CWnd::SetFont(const CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr),
                MAKELPARAM(redraw, 0));
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CWnd* CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}
CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
BOOL CWnd::ReleaseCapture() {
    return ::ReleaseCapture();
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse) {
    return ::SetTimer(m_hWnd, id, elapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}
