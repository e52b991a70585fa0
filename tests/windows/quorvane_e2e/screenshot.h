// A picture of a rectangle of the screen as the display shows it, its pixels, and a BMP file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

class Screenshot {
  public:
    explicit Screenshot(const RECT& screen);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // (x, y) from the rectangle's top left corner.
    COLORREF Pixel(int x, int y) const;
    // 24-bit, bottom-up, as every viewer reads it.
    bool SaveBmp(const std::wstring& path) const;

  private:
    int Stride() const { return (m_width * 3 + 3) & ~3; }

    int m_width;
    int m_height;
    std::vector<uint8_t> m_rows;  // bottom-up BGR rows of Stride() bytes
};

}  // namespace e2e
