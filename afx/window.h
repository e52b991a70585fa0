// CWnd: a window object over an HWND. Controls are bound to their objects by subclassing
// (SetWindowSubclass with the object as reference data), dialogs through DWLP_USER. While bound,
// a window carries a property that the layer alone sets and that names its object: finding the
// object asks no window procedure, so no procedure's answer can pass for one of our objects.
// Handles that belong to no object come back as non-owning temporaries.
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

    // Marks `wnd` as standing for this object, for FromHandlePermanent, or takes the mark off.
    void Bind(HWND wnd);
    static void Unbind(HWND wnd);

    // Runs one message through WindowProc with Default() aimed at it.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK SubclassProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR refData);

    afx::Message m_current{};
    bool m_subclassed = false;
};
