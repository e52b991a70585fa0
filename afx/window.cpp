/*
 * Ties window objects to window handles and carries messages between them. Once a window is
 * subclassed, its messages enter SubclassedProc, which finds the object in the thread's handle map
 * and sends them through Dispatch, WindowProc and OnWndMsg; what no handler takes goes to the
 * replaced procedure. The map entry, m_hWnd and m_previousProc describe one state and have to
 * change together when subclassing starts, when it ends and when the window is destroyed. Most of
 * the remaining methods forward to the platform call of the same name, wrapping any window handle
 * that comes back with FromHandle.
 */
#include "afx/window.h"

#include "afx/app.h"
#include "afx/data_exchange.h"
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/menu.h"

#include "afx/handle_map.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Views of windows that no object is bound to. A view is reused only once its window is gone,
// so a pointer handed out stays valid as long as its window lives.
std::vector<std::unique_ptr<CWnd>>& Temporaries() {
    // The views are held by pointer so that their addresses stay fixed when the vector grows;
    // callers keep those addresses.
    thread_local std::vector<std::unique_ptr<CWnd>> temporaries;
    return temporaries;
}

WNDPROC ProcedureOf(HWND wnd) {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC));
}

WNDPROC ReplaceProcedure(HWND wnd, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

CWnd::~CWnd() {
    // Set only while this object subclasses a window, so the destructor leaves a merely attached
    // window, or the one behind a temporary view, as it is. The window itself is not destroyed
    // here.
    if (m_previousProc != nullptr) {
        UnsubclassWindow();
    }
    // Without this the application would keep a pointer to a dead object.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

void CWnd::Bind(HWND wnd) {
    // The null says that no procedure was replaced for this window.
    afx::HandleMap::OfThisThread().Set(wnd, {this, nullptr});
}

void CWnd::Unbind(HWND wnd) {
    afx::HandleMap::OfThisThread().Erase(wnd);
}

CWnd* CWnd::FromHandlePermanent(HWND wnd) {
    if (wnd == nullptr) {
        return nullptr;
    }
    const afx::Binding* binding = afx::HandleMap::OfThisThread().Find(wnd);
    // An entry may exist with a null object, when UnsubclassWindow had to leave our procedure in
    // the chain; that reads as unbound too.
    return binding != nullptr ? binding->object : nullptr;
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
        // The first view whose window is gone is only remembered here. The search goes on, because
        // a later view may already stand for `wnd`, and a second view for one window would break
        // pointers handed out earlier.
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

// Makes no entry in the handle map, so FromHandlePermanent does not find this object by its
// handle.
BOOL CWnd::Attach(HWND wnd) {
    if (m_hWnd != nullptr || wnd == nullptr) {
        return FALSE;
    }
    m_hWnd = wnd;
    return TRUE;
}

HWND CWnd::Detach() {
    if (m_previousProc != nullptr) {
        return UnsubclassWindow();
    }
    return std::exchange(m_hWnd, nullptr);
}

// Refuses an object that already has a window, a null handle, a window that another object is
// bound to, and a window of another thread.
BOOL CWnd::SubclassWindow(HWND wnd) {
    // A window's procedure runs on the thread that made it, and that thread's map must find
    // the object.
    if (m_hWnd != nullptr || wnd == nullptr || FromHandlePermanent(wnd) != nullptr ||
        ::GetWindowThreadProcessId(wnd, nullptr) != ::GetCurrentThreadId()) {
        return FALSE;
    }
    m_hWnd = wnd;
    // m_hWnd is already set, so an override can work on the window, but the object is not in the
    // map yet and receives no messages.
    PreSubclassWindow();
    afx::HandleMap& map = afx::HandleMap::OfThisThread();
    // An object before this one left our procedure under another's: it is still in the chain.
    if (afx::Binding* left = map.Find(wnd)) {
        // Only the object is filled in. Replacing the procedure again would record the one above
        // ours as the previous one, and since that one calls on to ours, an unhandled message
        // would circle between the two.
        left->object = this;
        m_previousProc = left->previous;
        return TRUE;
    }
    // Entered first, so that the map never lacks a window whose procedure is ours.
    map.Set(wnd, {this, nullptr});
    const WNDPROC previous = ReplaceProcedure(wnd, &SubclassedProc);
    // The replacement failed, so the map entry and the handle are taken back and the object can be
    // used for another window. PreSubclassWindow has run by then.
    if (previous == nullptr) {
        map.Erase(wnd);
        m_hWnd = nullptr;
        return FALSE;
    }
    // The procedure is kept twice: SubclassedProc needs the map's copy when no object is left, and
    // DefWindowProc uses the object's.
    map.Find(wnd)->previous = previous;
    m_previousProc = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr) {
        return FALSE;
    }
    // An id without a control gives a null handle, which SubclassWindow refuses with FALSE.
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (m_previousProc == nullptr) {
        return nullptr;
    }
    const HWND wnd = std::exchange(m_hWnd, nullptr);
    const WNDPROC previous = std::exchange(m_previousProc, nullptr);
    afx::HandleMap& map = afx::HandleMap::OfThisThread();
    // Our procedure can be taken out only while it is the outermost one. The map entry goes only
    // after the swap, since a message that reached our procedure without an entry would miss the
    // original procedure.
    if (ProcedureOf(wnd) == &SubclassedProc) {
        ReplaceProcedure(wnd, previous);
        map.Erase(wnd);
    } else if (afx::Binding* binding = map.Find(wnd)) {
        // Another procedure was put over ours and calls on to it: taking ours out would cut
        // the chain, so it stays and passes every message on.
        binding->object = nullptr;
    }
    return wnd;
}

LRESULT CALLBACK CWnd::SubclassedProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    afx::HandleMap& map = afx::HandleMap::OfThisThread();
    const afx::Binding* binding = map.Find(wnd);
    if (binding == nullptr) {
        return ::DefWindowProcW(wnd, message, wParam, lParam);
    }
    // A copy, because the entry is erased below while its previous procedure is still needed.
    const afx::Binding bound = *binding;
    // This is the last message a window gets, and the system may give its handle to a new window
    // later, so no entry may survive it. It goes straight to the previous procedure, so the
    // object's handlers do not see it.
    if (message == WM_NCDESTROY) {
        // The window goes: its own procedure back, and the object no longer stands for it.
        if (ProcedureOf(wnd) == &SubclassedProc) {
            ReplaceProcedure(wnd, bound.previous);
        }
        map.Erase(wnd);
        if (bound.object != nullptr) {
            bound.object->m_previousProc = nullptr;
            bound.object->m_hWnd = nullptr;
        }
        return ::CallWindowProcW(bound.previous, wnd, message, wParam, lParam);
    }
    // The object was unsubclassed while another procedure lay over ours; the window behaves as if
    // it had never been there.
    if (bound.object == nullptr) {
        return ::CallWindowProcW(bound.previous, wnd, message, wParam, lParam);
    }
    return bound.object->Dispatch(message, wParam, lParam);
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // Handlers can send messages that come back to this same object. The outer message is kept on
    // the stack, so if a WM_COMMAND handler triggers a WM_PAINT, Default() means WM_PAINT inside
    // and WM_COMMAND again afterwards. The object has to outlive the call, because m_current is
    // written once WindowProc returns.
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
    // Only commands go on to the application, and only after the window's own map declined them.
    if (message == WM_COMMAND) {
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->OnCmdMsg(m, *result)) {
            return TRUE;
        }
    }
    if (message == WM_DRAWITEM) {
        const auto* drawItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a menu item hwndItem holds a menu handle, not a window, so it must not be looked up
        // as one.
        if (drawItem != nullptr && drawItem->CtlType != ODT_MENU) {
            CWnd* child = FromHandlePermanent(drawItem->hwndItem);
            if (child != nullptr && child != this) {
                // The child's answer is final either way: on FALSE the message goes on to this
                // window's default processing.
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
    if (m_previousProc != nullptr) {
        return ::CallWindowProcW(m_previousProc, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        // A refused item ends the exchange by throwing, so items after it are not reached.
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
    // Bits are removed first and then added, so a bit named in both ends up set: style 6 with
    // remove 2 and add 1 gives 5. When nothing changes, the window is left alone and the result is
    // FALSE.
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
    // A null insertAfter equals HWND_TOP, so the window moves to the top of the z-order unless
    // `flags` holds SWP_NOZORDER.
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

// A RECT is two POINTs in a row, hence the count of 2; the null window stands for the screen.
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
    // The extra character is for the terminating null that GetWindowTextW writes: for "abc" the
    // buffer is 4 long, 3 characters are copied, and the text is cut to 3. The reported length may
    // exceed the real one, so the copied count decides; a failure leaves the text empty.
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
    // A missing control gives an empty text instead of leaving the old one in place.
    text = item ? FromHandle(item)->GetWindowText() : CString();
}

void CWnd::SetFont(const CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr),
                MAKELPARAM(redraw, 0));
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    // The answer to WM_SETICON is the icon that was set before, which the caller gets back.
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
    // With no timer procedure given, the ticks arrive as WM_TIMER messages and so pass through the
    // message map.
    return ::SetTimer(m_hWnd, id, elapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}
