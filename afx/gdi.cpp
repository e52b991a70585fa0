/*
 * Members of the owning GDI wrappers. The creators hand a lambda to Recreate, which frees the old
 * object and passes the new handle to Attach, while every release goes through Detach, whether the
 * object is deleted or given away. Attach and Detach are therefore where the live count changes,
 * once per handle. Moves only shift a handle that is already counted.
 */
#include "afx/gdi.h"

#include "afx/app.h"
#include "afx/dc.h"

#include <utility>

// No counter call is needed: one counted handle changes its owner, and the source, left null,
// deletes nothing when it is destroyed.
CGdiObject::CGdiObject(CGdiObject&& other) noexcept
    : m_hObject(std::exchange(other.m_hObject, nullptr)), m_kind(other.m_kind) {}

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept {
    // Without this test a self-assignment would delete the very object it should keep.
    if (this != &other) {
        DeleteObject();
        // m_kind is not copied: the base assignment is protected and the derived classes assign
        // from their own type, so both kinds agree.
        m_hObject = std::exchange(other.m_hObject, nullptr);
    }
    return *this;
}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
    // Refusing null keeps the count right when a creator fails: Recreate passes the null on and
    // gets FALSE.
    if (m_hObject != nullptr || handle == nullptr) {
        return FALSE;
    }
    m_hObject = handle;
    afx::GdiCounters::Created(m_kind);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    if (m_hObject != nullptr) {
        afx::GdiCounters::Released(m_kind);
    }
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) {
        return FALSE;
    }
    // Detach runs before the system call, so the wrapper is empty and the count lowered even if
    // the deletion fails, and a second call returns FALSE.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, void* buffer) const {
    return m_hObject ? ::GetObjectW(m_hObject, size, buffer) : 0;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
    return Recreate([&] {
        return ::CreateFontW(height, width, escapement, orientation, weight, italic, underline,
                             strikeOut, charSet, outPrecision, clipPrecision, quality,
                             pitchAndFamily, faceName);
    });
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    return Recreate([&] { return ::CreateFontIndirectW(logFont); });
}

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    return LoadBitmap(MAKEINTRESOURCEW(resourceId));
}

BOOL CBitmap::LoadBitmap(LPCTSTR resourceName) {
    return Recreate([&] {
        return ::LoadBitmapW(AfxFindResourceHandle(resourceName, RT_BITMAP), resourceName);
    });
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Recreate([&] { return ::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height); });
}

int CBitmap::GetBitmap(BITMAP* info) const {
    return GetObject(sizeof(BITMAP), info);
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    return Recreate([&] { return ::CreatePatternBrush(static_cast<HBITMAP>(*bitmap)); });
}

BOOL CBrush::CreateDIBPatternBrush(const void* packedDib, UINT usage) {
    return Recreate([&] { return ::CreateDIBPatternBrushPt(packedDib, usage); });
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Recreate([&] { return ::CreateSolidBrush(color); });
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    return Recreate([&] { return ::CreateRectRgn(left, top, right, bottom); });
}

BOOL CRgn::CreateFromData(const XFORM* transform, int count, const RGNDATA* data) {
    return Recreate([&] { return ::ExtCreateRegion(transform, static_cast<DWORD>(count), data); });
}

// The result goes into the region that this object already owns, so handle and count stay the
// same. `a` must not be null; `b` may be, as for RGN_COPY, which reads `a` alone.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    return ::CombineRgn(static_cast<HRGN>(*this), static_cast<HRGN>(*a),
                        b ? static_cast<HRGN>(*b) : nullptr, mode);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Recreate([&] { return ::CreatePen(style, width, color); });
}
