// CSmallerFonts: every height of one form font below its own, same face, weight and character
// set, for the texts too wide for their field at the full height. All are made together with
// the full font, so that no query makes or frees a font; the dialog owns them like its others.
#pragma once

#include "afx/gdi.h"

#include <vector>

class CSmallerFonts {
  public:
    // Heights from the full font's minus one down to one pixel; any fonts made before go.
    void Create(const CFont& full);
    // The font `height` pixels high, for 0 < height < FullHeight(); null for any other.
    const CFont* Height(int height) const;
    int FullHeight() const { return static_cast<int>(m_fonts.size()) + 1; }

  private:
    std::vector<CFont> m_fonts;  // heights 1, 2, ..., FullHeight() - 1
};
