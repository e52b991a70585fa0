// CDialog: a dialog from a template resource, modal (DoModal) or modeless (Create). The dialog
// procedure finds the object through DWLP_USER, set at WM_INITDIALOG.
#pragma once

#include "afx/message_map.h"
#include "afx/window.h"

#include <windows.h>

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Both first destroy the window that this object stands for now, if any, so that it never
    // stands for two. Runs the dialog until EndDialog; its result, or -1 when the window could
    // not be made.
    virtual INT_PTR DoModal();
    // A modeless dialog, e.g. for tests; DestroyWindow ends it.
    BOOL Create(CWnd* parent = nullptr);
    void EndDialog(int result);

    // Runs the first data exchange, showing the members; TRUE lets the platform put the focus
    // on the first tab stop.
    virtual BOOL OnInitDialog();

    UINT GetTemplateId() const { return m_templateId; }

  protected:
    // Saves and validates; ends the dialog with IDOK only when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    // The brush and DC colours that the platform itself gives the window being coloured.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    // A dialog's default processing belongs to the dialog manager: it runs when the dialog
    // procedure returns FALSE, after the handler.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_templateId;
    CWnd* m_pParentWnd;

  private:
    static INT_PTR CALLBACK DialogProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND OwnerWindow() const;
    void DestroyOwnWindow();

    bool m_defaultRequested = false;

    DECLARE_MESSAGE_MAP()
};
