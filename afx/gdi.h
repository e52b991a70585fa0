// Owning wrappers of GDI objects: CFont, CBrush, CBitmap, CRgn, CPen. Each frees its handle when
// it is destroyed, is move-only, and counts itself in afx::GdiCounters while it owns a handle.
// Every Create... and Load... on a wrapper that already owns an object frees that object first,
// as CDC::CreateCompatibleDC does, so that no handle is ever lost.
#pragma once

#include "afx/gdi_counters.h"

#include <windows.h>

class CDC;

class CGdiObject {
  public:
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership of `handle`; fails when this wrapper already owns one (the caller still
    // holds `handle` then).
    BOOL Attach(HGDIOBJ handle);
    // Gives up ownership, e.g. of a region handed to a window with SetWindowRgn.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, void* buffer) const;

    HGDIOBJ m_hObject = nullptr;

  protected:
    explicit CGdiObject(afx::GdiKind kind) : m_kind(kind) {}
    CGdiObject(CGdiObject&& other) noexcept;
    CGdiObject& operator=(CGdiObject&& other) noexcept;
    ~CGdiObject();

    // What every Create... and Load... does: frees the object owned now, then owns what `make`
    // returns. FALSE when `make` failed; the wrapper is empty then.
    template <class Make>
    BOOL Recreate(Make&& make) {
        DeleteObject();
        return Attach(make());
    }

  private:
    afx::GdiKind m_kind;
};

class CFont : public CGdiObject {
  public:
    CFont() : CGdiObject(afx::GdiKind::Font) {}
    CFont(CFont&&) noexcept = default;
    CFont& operator=(CFont&&) noexcept = default;

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);

    explicit operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBitmap : public CGdiObject {
  public:
    CBitmap() : CGdiObject(afx::GdiKind::Bitmap) {}
    CBitmap(CBitmap&&) noexcept = default;
    CBitmap& operator=(CBitmap&&) noexcept = default;

    // From the program's bitmap resources (RT_BITMAP).
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCTSTR resourceName);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const;

    explicit operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CBrush : public CGdiObject {
  public:
    CBrush() : CGdiObject(afx::GdiKind::Brush) {}
    CBrush(CBrush&&) noexcept = default;
    CBrush& operator=(CBrush&&) noexcept = default;

    // The brush keeps its own copy of the pattern: the bitmap may be deleted afterwards.
    BOOL CreatePatternBrush(CBitmap* bitmap);
    // From a packed DIB (a BITMAPINFO and its bits, as a bitmap resource holds it), copied too.
    BOOL CreateDIBPatternBrush(const void* packedDib, UINT usage);
    BOOL CreateSolidBrush(COLORREF color);

    explicit operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CRgn : public CGdiObject {
  public:
    CRgn() : CGdiObject(afx::GdiKind::Region) {}
    CRgn(CRgn&&) noexcept = default;
    CRgn& operator=(CRgn&&) noexcept = default;

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    // The union of the rectangles of `data`, `count` bytes, transformed by `transform` if given.
    BOOL CreateFromData(const XFORM* transform, int count, const RGNDATA* data);
    // this = a <mode> b; both already exist. Returns the region type or ERROR.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);

    explicit operator HRGN() const { return static_cast<HRGN>(m_hObject); }
};

class CPen : public CGdiObject {
  public:
    CPen() : CGdiObject(afx::GdiKind::Pen) {}
    CPen(CPen&&) noexcept = default;
    CPen& operator=(CPen&&) noexcept = default;

    BOOL CreatePen(int style, int width, COLORREF color);

    explicit operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
