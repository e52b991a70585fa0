// CHoverButton: an owner-drawn push button that paints itself from bitmaps, with a face of its
// own for hover, press, focus and disabled, a window shaped by a mask, and optional check kinds.
#pragma once

#include "afx/button.h"
#include "afx/gdi.h"

#include <windows.h>

// Posted by a radio-kind button that becomes checked to the other controls of its group.
inline constexpr UINT UWM_UNCHECK = WM_USER + 0x100;

class CHoverButton : public CButton {
  public:
    CHoverButton();
    ~CHoverButton() override;

    // Bitmap resource ids (0 leaves a slot empty; a disabled id of 0 reuses the normal one).
    // drawMode: 0 natural size, 1 stretched, 2 tiled. With a mask, the window takes the shape
    // of its non-white pixels and, in mode 0, the mask's size.
    void LoadBitmaps(UINT normalId, UINT pressedId, UINT hoverId, UINT disabledId, UINT focusId,
                     UINT maskId, short drawMode, short drawEdge, short focusInset);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

    void DrawBitmap(CDC* dc, HBITMAP bitmap, RECT rect, int drawMode);
    void TileBitmap(CDC* dc, HBITMAP bitmap, RECT rect);
    // The region of the pixels whose colour is not `key`, in rows of one-pixel-high runs.
    HRGN CreateBitmapRegion(HBITMAP bitmap, COLORREF key);
    static int GetBitmapWidth(HBITMAP bitmap);
    static int GetBitmapHeight(HBITMAP bitmap);

  protected:
    void PreSubclassWindow() override;

    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKillFocus(CWnd* newFocus);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnUncheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);

    HCURSOR m_hCursor;
    bool m_bChecked = false;
    int m_nCheckKind = 0;
    bool m_bMouseOver = false;
    bool m_bLButtonDown = false;
    CBitmap m_bmpNormal;
    CBitmap m_bmpPressed;
    CBitmap m_bmpDisabled;
    CBitmap m_bmpMask;
    CBitmap m_bmpHover;
    CBitmap m_bmpFocus;
    short m_nFocusInset = 0;
    COLORREF m_crText = RGB(255, 255, 255);
    HRGN m_hRegion = nullptr;
    int m_bDrawEdge = 0;
    short m_nDrawMode = 1;

  private:
    bool HoldsCapture() const;
    // Whether the button is the window under screen point `point`.
    bool IsUnder(POINT point) const;
    // What a click or the space bar does to the check state of the check kinds.
    void ToggleCheck();
    bool TrackLeave(DWORD flags);

    DECLARE_MESSAGE_MAP()
};
