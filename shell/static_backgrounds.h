// CStaticBackgrounds: the background picture cut to each static of a calculator dialog, one
// small pattern brush per static that holds the picture's pixels under it. A static painted
// with the brush of the whole picture has the platform copy all of the picture into the DC's
// format at every paint (Wine does so each time the brush is selected); a brush of the static's
// own size costs only its own pixels, and paints the same.
#pragma once

#include "afx/gdi.h"
#include "afx/window.h"

#include <windows.h>

#include <vector>

namespace shell {

class CStaticBackgrounds {
  public:
    // One brush for every static child of `dialog`, from the packed 24-bit DIB `picture`
    // repeated from the dialog's client origin, as its pattern brush paints it; none when the
    // picture is of another kind. Any brushes made before go.
    void Create(const CWnd& dialog, const BITMAPINFOHEADER* picture);
    // The brush of `control`, for a DC whose brush origin is the control's client origin;
    // null for a window without one.
    const CBrush* For(HWND control) const;

  private:
    struct Cut {
        HWND control = nullptr;
        CBrush brush;
    };
    std::vector<Cut> m_cuts;
};

}  // namespace shell
