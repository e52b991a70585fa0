/*
 * Copies a rectangle of the screen through a memory DC into a 24-bit DIB section and keeps the
 * bytes, so that the pixels and the file come from the same moment. Pixel turns the bottom-up row
 * order round, while SaveBmp writes the rows just as they are stored.
 */
#include "tests/windows/quorvane_e2e/screenshot.h"

#include <filesystem>
#include <fstream>

namespace e2e {

Screenshot::Screenshot(const RECT& screen)
    : m_width(screen.right - screen.left), m_height(screen.bottom - screen.top) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_width;
    // A positive height makes the rows bottom-up, which Pixel and SaveBmp both count on.
    info.bmiHeader.biHeight = m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    const HDC display = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(display);
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, m_width, m_height, display, screen.left, screen.top,
             SRCCOPY | CAPTUREBLT);
    ::GdiFlush();
    // GDI had to be flushed before its bits are read directly, and they are copied here because
    // DeleteObject frees them.
    const auto* first = static_cast<const uint8_t*>(bits);
    m_rows.assign(first, first + static_cast<size_t>(Stride()) * static_cast<size_t>(m_height));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, display);
}

COLORREF Screenshot::Pixel(int x, int y) const {
    // With width 5 a row takes 15 bytes, padded to 16; at height 4, pixel (2, 0) starts at 3 * 16
    // + 6 = 54. Neither coordinate is checked, so both must lie inside the picture.
    const size_t at = static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(Stride()) +
                      static_cast<size_t>(x) * 3;
    return RGB(m_rows[at + 2], m_rows[at + 1], m_rows[at]);
}

bool Screenshot::SaveBmp(const std::wstring& path) const {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = m_width;
    header.biHeight = m_height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(m_rows.size());
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The rows start after 14 + 40 = 54 bytes of headers.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;

    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(m_rows.data()),
              static_cast<std::streamsize>(m_rows.size()));
    return static_cast<bool>(out);
}

}  // namespace e2e
