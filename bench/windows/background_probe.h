// Whether the screen shows a calculator's background picture in its window: picture 129 read
// from the program file, and a few points of the client area that no control covers, where
// the picture differs from what an unpainted window shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

class BackgroundProbe {
  public:
    // Picture 129 of the program file `exe`, loaded as data.
    explicit BackgroundProbe(const std::wstring& exe);

    bool Loaded() const { return !m_pixels.empty(); }
    // Up to `count` points spread over `dialog`'s client area outside its visible controls.
    void ChoosePoints(HWND dialog, size_t count = 16);
    size_t Points() const { return m_points.size(); }
    // Whether the screen shows the picture at every point of `dialog`'s client area.
    bool Shown(HWND dialog) const;

  private:
    // The pattern brush repeats the picture from the client origin.
    COLORREF PictureAt(POINT client) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;  // top-down rows
    std::vector<POINT> m_points;
};

}  // namespace bench
