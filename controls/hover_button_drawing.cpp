// CHoverButton's bitmap set, the window region made from its mask, and the painting of a face.
#include "controls/hover_button.h"

#include "afx/dc.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr short kNaturalSize = 0;
constexpr short kTiled = 2;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// An id of 0 leaves the slot as it is, so the caller must empty the slot first if an old bitmap is
// not to stay.
void LoadSlot(CBitmap& slot, UINT id) {
    if (id != 0) {
        slot.LoadBitmap(id);
    }
}

HBITMAP HandleOf(const CBitmap& bitmap) {
    return static_cast<HBITMAP>(bitmap);
}

void FillWithFaceColour(const CDC& dc, const CRect& rect) {
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
}

}  // namespace

// Replaces the whole bitmap set, then takes the window's shape from the mask. With a mask the
// window must already exist, because SetWindowRgn and SetWindowPos act on it.
void CHoverButton::LoadBitmaps(UINT normalId, UINT pressedId, UINT hoverId, UINT disabledId,
                               UINT focusId, UINT maskId, short drawMode, short drawEdge,
                               short focusInset) {
    // All six slots are emptied before any is filled: LoadSlot skips an id of 0, which would
    // otherwise leave the bitmap of an earlier call in use.
    for (CBitmap* slot :
         {&m_bmpNormal, &m_bmpPressed, &m_bmpDisabled, &m_bmpMask, &m_bmpHover, &m_bmpFocus}) {
        slot->DeleteObject();
    }
    LoadSlot(m_bmpNormal, normalId);
    LoadSlot(m_bmpPressed, pressedId);
    LoadSlot(m_bmpHover, hoverId);
    LoadSlot(m_bmpFocus, focusId);
    LoadSlot(m_bmpDisabled, disabledId != 0 ? disabledId : normalId);

    // Out-of-range modes move to the nearest valid one: -1 becomes 0 and 7 becomes 2.
    m_nDrawMode = std::clamp<short>(drawMode, kNaturalSize, kTiled);
    m_bDrawEdge = drawEdge;
    // A negative inset would grow the focus rectangle beyond the button instead of shrinking it. 0
    // turns the frame off in DrawItem.
    m_nFocusInset = std::max<short>(focusInset, 0);

    if (maskId == 0) {
        return;
    }
    LoadSlot(m_bmpMask, maskId);
    // The window frees the region it is given, and the one it had before.
    m_hRegion = CreateBitmapRegion(HandleOf(m_bmpMask), kWhite);
    SetWindowRgn(m_hRegion, TRUE);
    // Only the natural size fits the window to the mask; the other modes fill whatever size the
    // window has. SWP_NOMOVE makes the two zeros for the position irrelevant.
    if (m_nDrawMode == kNaturalSize) {
        SetWindowPos(nullptr, 0, 0, GetBitmapWidth(HandleOf(m_bmpMask)),
                     GetBitmapHeight(HandleOf(m_bmpMask)), SWP_NOMOVE | SWP_NOZORDER);
    }
}

// Reads the bitmap into memory, collects each row's runs of non-key pixels as rectangles and
// builds one region from them. Returns null for a null bitmap, one without pixels or a failed
// read. GetDIBits requires that the bitmap is not selected into a device context during the call.
HRGN CHoverButton::CreateBitmapRegion(HBITMAP bitmap, COLORREF key) {
    if (bitmap == nullptr) {
        return nullptr;
    }
    const int width = GetBitmapWidth(bitmap);
    const int height = GetBitmapHeight(bitmap);

    // All pixels in one read, top-down at 32 bits, rather than a call for each.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    // The minus sign asks for the top row first. With a positive height, row 0 would be the bottom
    // line and the region would come out upside down.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    CDC reader;
    // A size of 0, which is also what the size helpers give on failure, stops here before any
    // read. GetDIBits returns the number of lines it copied, so a partial read counts as a failure
    // too.
    if (pixels.empty() || !reader.CreateCompatibleDC(nullptr) ||
        ::GetDIBits(reader.GetSafeHdc(), bitmap, 0, static_cast<UINT>(height), pixels.data(),
                    &format, DIB_RGB_COLORS) != height) {
        return nullptr;
    }
    // The colour is put together from its parts because RGBQUAD stores blue first while COLORREF
    // keeps red in the lowest byte. The fourth byte takes no part in the comparison.
    const auto isKey = [key](const RGBQUAD& pixel) {
        return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == key;
    };

    std::vector<RECT> runs;
    for (int y = 0; y < height; ++y) {
        const RGBQUAD* row = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        int x = 0;
        // Each pass skips key pixels, then measures the run after them. In a row of six pixels
        // where 2, 3 and 4 are not the key, first is 2 and x stops at 5, giving RECT{2, y, 5, y +
        // 1}; right and bottom are exclusive. A row ending in key pixels leaves x equal to first,
        // and nothing is added.
        while (x < width) {
            while (x < width && isKey(row[x])) {
                ++x;
            }
            const int first = x;
            while (x < width && !isKey(row[x])) {
                ++x;
            }
            if (x > first) {
                runs.push_back(RECT{first, y, x, y + 1});
            }
        }
    }

    // One region from all the runs at once.
    const std::size_t runBytes = runs.size() * sizeof(RECT);
    // RGNDATA is a header followed directly by its rectangles, so both are copied into one byte
    // buffer; nCount and nRgnSize must agree with what follows the header.
    std::vector<std::byte> data(sizeof(RGNDATAHEADER) + runBytes);
    RGNDATAHEADER header{};
    header.dwSize = sizeof(RGNDATAHEADER);
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(runs.size());
    header.nRgnSize = static_cast<DWORD>(runBytes);
    header.rcBound = RECT{0, 0, width, height};
    std::memcpy(data.data(), &header, sizeof header);
    if (runBytes > 0) {
        std::memcpy(data.data() + sizeof header, runs.data(), runBytes);
    }
    CRgn region;
    region.CreateFromData(nullptr, static_cast<int>(data.size()),
                          reinterpret_cast<const RGNDATA*>(data.data()));
    // Whoever takes the handle owns it from here on.
    return static_cast<HRGN>(region.Detach());
}

// Returns 0 when the handle cannot be queried, since info starts zeroed. CreateBitmapRegion and
// TileBitmap rely on that to stop early.
int CHoverButton::GetBitmapWidth(HBITMAP bitmap) {
    BITMAP info{};
    ::GetObjectW(bitmap, sizeof(info), &info);
    return info.bmWidth;
}

int CHoverButton::GetBitmapHeight(HBITMAP bitmap) {
    BITMAP info{};
    ::GetObjectW(bitmap, sizeof(info), &info);
    return info.bmHeight;
}

// Paints in layers: face, edge, focus frame, then the caption on top. The disabled state comes
// first and returns early, so it overrides checked, hover and focus.
void CHoverButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
    // The pushed state may lag behind a pointer that left or came back during a press: bring
    // it into line, and the platform paints again with the right state.
    POINT cursor{};
    if (m_bLButtonDown && HoldsCapture() && ::GetCursorPos(&cursor)) {
        const bool over = IsUnder(cursor);
        const bool pushed = (GetState() & BST_PUSHED) != 0;
        // Nothing is painted in this pass when the two differ. Once they agree, the next pass
        // falls through to the painting below, so the correction does not repeat itself.
        if (over != pushed) {
            SetState(over);
            return;
        }
    }

    CDC dc;
    dc.Attach(drawItem->hDC);
    const CRect r = drawItem->rcItem;
    CRect t = r;
    // Keeps the caption clear of the focus frame at the sides: an inset of 3 takes 5 pixels off
    // the left and off the right, and nothing off the height.
    t.DeflateRect(m_nFocusInset + 2, 0);
    const UINT state = drawItem->itemState;

    CFont font;
    font.CreateFont(15, 0, 0, 0, 10, FALSE, FALSE, FALSE, 80, 0, 0x90, 0, 0, L"黑体");
    // Declared after the font and therefore destroyed before it; a font must not be deleted while
    // a device context still has it selected.
    const SelectGuard fontSelected = dc.SelectObject(font);
    const CString text = GetWindowText();
    dc.SetBkMode(TRANSPARENT);

    if ((state & ODS_DISABLED) != 0) {
        if (m_bmpDisabled.GetSafeHandle() != nullptr) {
            DrawBitmap(&dc, HandleOf(m_bmpDisabled), r, m_nDrawMode);
        } else {
            FillWithFaceColour(dc, r);
        }
        if (m_bDrawEdge) {
            CRect edge = r;
            dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);
        }
        // The caption is drawn twice for an engraved look: highlight first, then grey one pixel up
        // and to the left. The order matters, as the grey has to cover the highlight.
        dc.SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
        dc.DrawText(text, t, kTextFormat);
        t.OffsetRect(-1, -1);
        dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(text, t, kTextFormat);
        return;
    }

    // A checked button keeps the pressed face after the mouse button is released.
    if ((state & ODS_SELECTED) != 0 || m_bChecked) {
        if (m_bmpPressed.GetSafeHandle() != nullptr) {
            DrawBitmap(&dc, HandleOf(m_bmpPressed), r, m_nDrawMode);
        } else {
            FillWithFaceColour(dc, r);
        }
        // Moves the caption one pixel down and to the right, so that it appears to sink with the
        // face.
        t.OffsetRect(1, 1);
        if (m_bDrawEdge) {
            CRect edge = r;
            dc.DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
        }
    } else {
        // The normal bitmap is tested first: without it the face is a plain fill, even if hover or
        // focus bitmaps are loaded. Hover wins over focus when both apply.
        if (m_bmpNormal.GetSafeHandle() == nullptr) {
            FillWithFaceColour(dc, r);
        } else if (m_bMouseOver && m_bmpHover.GetSafeHandle() != nullptr) {
            DrawBitmap(&dc, HandleOf(m_bmpHover), r, m_nDrawMode);
        } else if ((state & ODS_FOCUS) != 0 && m_bmpFocus.GetSafeHandle() != nullptr) {
            DrawBitmap(&dc, HandleOf(m_bmpFocus), r, m_nDrawMode);
        } else {
            DrawBitmap(&dc, HandleOf(m_bmpNormal), r, m_nDrawMode);
        }
        if (m_bDrawEdge) {
            CRect edge = r;
            dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);
        }
    }

    if ((state & ODS_FOCUS) != 0 && m_nFocusInset > 0) {
        CRect focus = r;
        focus.DeflateRect(m_nFocusInset, m_nFocusInset);
        dc.DrawFocusRect(focus);
    }
    dc.SetTextColor(m_crText);
    dc.DrawText(text, t, kTextFormat);
}

// Paints one face into the rectangle. Tiling is handed on before the mask is looked at, so only
// the natural and stretched modes blend through the mask.
void CHoverButton::DrawBitmap(CDC* dc, HBITMAP bitmap, RECT rect, int drawMode) {
    if (drawMode == kTiled) {
        TileBitmap(dc, bitmap, rect);
        return;
    }
    if (bitmap == nullptr) {
        return;
    }
    const CRect r = rect;
    const int w = r.Width();
    const int h = r.Height();
    const int faceWidth = GetBitmapWidth(bitmap);
    const int faceHeight = GetBitmapHeight(bitmap);
    CDC image;
    image.CreateCompatibleDC(dc);
    const SelectGuard imageSelected = image.SelectObject(bitmap);

    if (m_bmpMask.GetSafeHandle() == nullptr) {
        if (drawMode == kNaturalSize) {
            // Copies from the bitmap's top left corner without scaling; a bitmap larger than the
            // rectangle is cut off at the right and bottom.
            dc->BitBlt(r.left, r.top, w, h, &image, 0, 0, SRCCOPY);
        } else {
            dc->StretchBlt(r.left, r.top, w, h, &image, 0, 0, faceWidth, faceHeight, SRCCOPY);
        }
        return;
    }

    // Face and background meet in an off-screen bitmap, so the screen gets one copy:
    // background ^ ((background ^ face) & mask) ^ face shows the face where the mask is black.
    CDC mask;
    mask.CreateCompatibleDC(dc);
    const SelectGuard maskSelected = mask.SelectObject(m_bmpMask);
    CDC work;
    work.CreateCompatibleDC(dc);
    CBitmap workBitmap;
    // Made compatible with the target and not with work, because a new memory context holds a
    // monochrome bitmap and would yield another one.
    workBitmap.CreateCompatibleBitmap(dc, w, h);
    const SelectGuard workSelected = work.SelectObject(workBitmap);
    // The blend starts from what the target already shows. For one channel with background F0 and
    // face 3C, the first step gives CC; a black mask makes it 00 and the last step 3C, the face,
    // while a white mask keeps CC and the last step restores F0.
    work.BitBlt(0, 0, w, h, dc, r.left, r.top, SRCCOPY);
    if (drawMode == kNaturalSize) {
        work.BitBlt(0, 0, w, h, &image, 0, 0, SRCINVERT);
        work.BitBlt(0, 0, w, h, &mask, 0, 0, SRCAND);
        work.BitBlt(0, 0, w, h, &image, 0, 0, SRCINVERT);
    } else {
        work.StretchBlt(0, 0, w, h, &image, 0, 0, faceWidth, faceHeight, SRCINVERT);
        work.StretchBlt(0, 0, w, h, &mask, 0, 0, faceWidth, faceHeight, SRCAND);
        work.StretchBlt(0, 0, w, h, &image, 0, 0, faceWidth, faceHeight, SRCINVERT);
    }
    dc->BitBlt(r.left, r.top, w, h, &work, 0, 0, SRCCOPY);
}

void CHoverButton::TileBitmap(CDC* dc, HBITMAP bitmap, RECT rect) {
    if (bitmap == nullptr) {
        return;
    }
    const int tileWidth = GetBitmapWidth(bitmap);
    const int tileHeight = GetBitmapHeight(bitmap);
    // A tile without width or height would never advance the loops below.
    if (tileWidth <= 0 || tileHeight <= 0) {
        return;
    }
    CDC image;
    image.CreateCompatibleDC(dc);
    const SelectGuard imageSelected = image.SelectObject(bitmap);
    for (int y = rect.top; y < rect.bottom; y += tileHeight) {
        for (int x = rect.left; x < rect.right; x += tileWidth) {
            // The last column and row are trimmed to the rectangle: 30-pixel tiles across 100
            // pixels start at 0, 30, 60 and 90, and the last is 10 wide.
            dc->BitBlt(x, y, std::min(tileWidth, static_cast<int>(rect.right) - x),
                       std::min(tileHeight, static_cast<int>(rect.bottom) - y), &image, 0, 0,
                       SRCCOPY);
        }
    }
}
