/*
 * Copies the part of a tiled 24-bit picture that lies behind each Static child with a non-empty
 * client area into a packed DIB of its own, and makes a brush from it. Create does the pixel work
 * once, from the children's places at that moment, so it has to run again when they move or the
 * picture changes. For only searches the finished list by window handle, and finds nothing after a
 * picture that Create turned down.
 */
#include "shell/static_backgrounds.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace shell {
namespace {

constexpr std::size_t kBytesPerPixel = 3;

// DIB rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and fill 16, while 4
// pixels take exactly 12.
std::size_t RowBytes(int width) {
    return (static_cast<std::size_t>(width) * kBytesPerPixel + 3) & ~std::size_t{3};
}

// 0 <= result < period.
int Wrapped(int value, int period) {
    // The remainder takes the sign of the value, so -3 with a period of 10 gives -3 here and 7
    // after the correction.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

bool IsStatic(HWND wnd) {
    // Room for seven letters and the terminator: a longer class name is cut to seven and so cannot
    // pass for the six of Static.
    wchar_t name[8] = {};
    ::GetClassNameW(wnd, name, 8);
    return ::lstrcmpiW(name, L"Static") == 0;
}

}  // namespace

void CStaticBackgrounds::Create(const CWnd& dialog, const BITMAPINFOHEADER* picture) {
    m_cuts.clear();
    // The copying below relies on three bytes per pixel and on pixels that follow the header at
    // once, with no colour table between them.
    if (picture == nullptr || picture->biBitCount != 24 || picture->biCompression != BI_RGB ||
        picture->biClrUsed != 0 || picture->biWidth <= 0 || picture->biHeight == 0) {
        return;
    }
    const int width = picture->biWidth;
    const int height = std::abs(picture->biHeight);
    const bool bottomUp = picture->biHeight > 0;
    const auto* pixels = reinterpret_cast<const std::byte*>(picture) + picture->biSize;
    const std::size_t stride = RowBytes(width);
    const auto pixelAt = [&](int x, int y) {
        // In a bottom-up picture 100 rows high, the top row, y = 0, is stored as row 99.
        const int row = bottomUp ? height - 1 - y : y;
        return pixels + static_cast<std::size_t>(row) * stride +
               static_cast<std::size_t>(x) * kBytesPerPixel;
    };

    for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT client{};
        ::GetClientRect(child, &client);
        if (!IsStatic(child) || client.right <= 0 || client.bottom <= 0) {
            continue;
        }
        POINT corner{0, 0};
        ::MapWindowPoints(child, dialog.m_hWnd, &corner, 1);
        const int cutWidth = client.right;
        const int cutHeight = client.bottom;
        const std::size_t cutStride = RowBytes(cutWidth);
        std::vector<std::byte> cut(sizeof(BITMAPINFOHEADER) +
                                   cutStride * static_cast<std::size_t>(cutHeight));
        BITMAPINFOHEADER header{};
        header.biSize = sizeof header;
        header.biWidth = cutWidth;
        header.biHeight = cutHeight;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biCompression = BI_RGB;
        std::memcpy(cut.data(), &header, sizeof header);
        std::byte* out = cut.data() + sizeof header;
        for (int y = 0; y < cutHeight; ++y) {
            // Bottom-up, as bitmap resources hold their rows.
            std::byte* row = out + static_cast<std::size_t>(cutHeight - 1 - y) * cutStride;
            const int pictureY = Wrapped(corner.y + y, height);
            for (int x = 0; x < cutWidth;) {
                // As much of the row as lies in the picture before it starts again.
                const int pictureX = Wrapped(corner.x + x, width);
                // In a picture 100 pixels wide, a cut 30 wide that starts at column 90 takes a run
                // of 10, then one of 20 from column 0.
                const int run = std::min(cutWidth - x, width - pictureX);
                std::memcpy(row + static_cast<std::size_t>(x) * kBytesPerPixel,
                            pixelAt(pictureX, pictureY),
                            static_cast<std::size_t>(run) * kBytesPerPixel);
                x += run;
            }
        }
        Cut& made = m_cuts.emplace_back();
        made.control = child;
        made.brush.CreateDIBPatternBrush(cut.data(), DIB_RGB_COLORS);
    }
}

const CBrush* CStaticBackgrounds::For(HWND control) const {
    for (const Cut& cut : m_cuts) {
        if (cut.control == control) {
            // A brush that could not be made counts as none, so the caller never gets an empty
            // one.
            return cut.brush.GetSafeHandle() != nullptr ? &cut.brush : nullptr;
        }
    }
    return nullptr;
}

}  // namespace shell
