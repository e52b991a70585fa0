// CButton: a button control, with owner drawing through the virtual DrawItem (WM_DRAWITEM is
// reflected to it from the parent dialog).
#pragma once

#include "afx/window.h"

#include <windows.h>

class CButton : public CWnd {
  public:
    UINT GetState() const;
    void SetState(BOOL pushed);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);

    // Paints an owner-drawn (BS_OWNERDRAW) button; a plain CButton draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

  protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
