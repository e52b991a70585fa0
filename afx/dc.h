// Device contexts: CDC (a non-owning view of an HDC, or an owned memory DC), the select guard
// that puts the old object back, and the window DCs CPaintDC and CClientDC.
#pragma once

#include "afx/gdi.h"
#include "afx/string.h"
#include "afx/types.h"

#include <windows.h>

class CWnd;

// While alive, keeps an object selected into a DC; puts the previous one back when it ends.
class [[nodiscard]] SelectGuard {
  public:
    SelectGuard() = default;
    SelectGuard(HDC dc, HGDIOBJ object);
    SelectGuard(SelectGuard&& other) noexcept;
    SelectGuard& operator=(SelectGuard&& other) noexcept;
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    ~SelectGuard() { Restore(); }

    HGDIOBJ Previous() const { return m_previous; }
    // Puts the previous object back now instead of at the end of the scope.
    void Restore();

  private:
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};

class CDC {
  public:
    CDC() = default;
    CDC(CDC&& other) noexcept;
    CDC& operator=(CDC&& other) noexcept;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC GetSafeHdc() const { return m_hDC; }

    // A view of a DC that someone else owns (a paint message's DC, a DRAWITEMSTRUCT's).
    void Attach(HDC dc);
    HDC Detach();
    // An owned memory DC, deleted with this object.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    SelectGuard SelectObject(const CGdiObject& object) const {
        return SelectGuard(m_hDC, object.m_hObject);
    }
    SelectGuard SelectObject(HGDIOBJ object) const { return SelectGuard(m_hDC, object); }

    BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY,
                DWORD rop) const;
    BOOL StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight, DWORD rop) const;
    void FillSolidRect(LPCRECT rect, COLORREF color) const;
    void FillSolidRect(int x, int y, int width, int height, COLORREF color) const;
    BOOL FillRect(LPCRECT rect, const CBrush* brush) const;
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) const;
    int DrawText(const CString& text, LPRECT rect, UINT format) const;
    // The size of `text` on one line in the font selected now.
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) const;
    void DrawFocusRect(LPCRECT rect) const;
    BOOL DrawIcon(int x, int y, HICON icon) const;
    BOOL DrawIcon(POINT pt, HICON icon) const { return DrawIcon(pt.x, pt.y, icon); }

    int SetBkMode(int mode) const;
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF color) const;
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color) const;
    COLORREF GetTextColor() const;
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT pt) const { return GetPixel(pt.x, pt.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) const;

    HDC m_hDC = nullptr;

  private:
    bool m_owned = false;
};

// The DC of a WM_PAINT: BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* wnd);
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

  private:
    HWND m_hWnd;
};

// A window's client-area DC: GetDC on construction, ReleaseDC on destruction. Movable, so that
// CWnd::GetDC can hand it out.
class CClientDC : public CDC {
  public:
    explicit CClientDC(CWnd* wnd);
    explicit CClientDC(HWND wnd);
    CClientDC(CClientDC&& other) noexcept;
    CClientDC& operator=(CClientDC&&) = delete;
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    ~CClientDC() override;

  private:
    HWND m_hWnd = nullptr;
};
