// CWnd: a window object over an HWND. A control is subclassed by putting the layer's window
// procedure in place of its own, which stays to be called on and is put back when the window
// is destroyed; dialogs come with the dialog procedure. The permanent handle map finds the
// object of a bound window (afx/handle_map.h). Handles that belong to no object come back as
// non-owning temporaries.
#pragma once

#include "afx/cmd_target.h"
#include "afx/dc.h"
#include "afx/string.h"
#include "afx/types.h"

#include <windows.h>

class CDataExchange;
class CFont;
class CMenu;

class CWnd : public CCmdTarget {
  public:
    CWnd() = default;
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to `wnd` if there is one, else a temporary that lives as long as the
    // thread and may be reused for another handle once `wnd` is destroyed. Compare such
    // pointers by m_hWnd. Null for a null handle.
    static CWnd* FromHandle(HWND wnd);
    // The object bound to `wnd` (subclassed control or one of our dialogs), else null.
    static CWnd* FromHandlePermanent(HWND wnd);

    // Plain association without receiving the window's messages.
    BOOL Attach(HWND wnd);
    HWND Detach();
    // Routes the window's messages through this object's message map; PreSubclassWindow runs
    // first. Messages nobody handles reach the window's original procedure.
    BOOL SubclassWindow(HWND wnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // Data exchange: TRUE saves the controls into the members (and validates), FALSE shows
    // the members. FALSE when an item refused its value.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // `flags` non-zero: SetWindowPos with them (plus no move, size, z-order or activation),
    // so that a frame style change takes effect.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    // The window takes ownership of `region`.
    int SetWindowRgn(HRGN region, BOOL redraw);

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    [[nodiscard]] CClientDC GetDC();

    BOOL IsIconic() const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL ShowWindow(int command);
    virtual BOOL DestroyWindow();

    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetNextDlgGroupItem(const CWnd* control, BOOL previous = FALSE) const;
    CMenu* GetSystemMenu(BOOL revert) const;

    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    void SetWindowText(LPCTSTR text);
    void SetDlgItemText(int id, LPCTSTR text);
    void GetDlgItemText(int id, CString& text) const;

    void SetFont(const CFont* font, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon, BOOL bigIcon);

    static CWnd* WindowFromPoint(POINT point);
    static CWnd* GetCapture();
    CWnd* SetCapture();
    static BOOL ReleaseCapture();
    static CWnd* GetFocus();
    CWnd* SetFocus();

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    HWND m_hWnd = nullptr;

  protected:
    virtual void PreSubclassWindow() {}
    virtual void DoDataExchange(CDataExchange*) {}

    // Every message of a bound window enters here.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map, then command routing to the application, then reflection of
    // WM_DRAWITEM to the child it is about. False when nothing took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification that the parent reflected to this child (WM_DRAWITEM).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // What happens to a message that no handler took: for a subclassed control, its original
    // procedure.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled now.
    LRESULT Default();

    // Default handlers, for derived handlers to pass a message on (e.g. CButton::OnKillFocus).
    void OnPaint() { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKeyUp(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnSetFocus(CWnd*) { Default(); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnDestroy() { Default(); }

    // Enters `wnd` in the permanent handle map as standing for this object, or takes it out.
    void Bind(HWND wnd);
    static void Unbind(HWND wnd);

    // Runs one message through WindowProc with Default() aimed at it.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    // The procedure of every subclassed window: finds the object in the map.
    static LRESULT CALLBACK SubclassedProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);

    afx::Message m_current{};
    WNDPROC m_previousProc = nullptr;  // set while this object subclasses m_hWnd
};
