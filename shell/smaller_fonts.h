// CSmallerFonts: every height of one form font below its own, same face, weight and character
// set, for the texts too wide for their field at the full height, and a memory DC to measure
// texts in them. All are made together with the full font, so that no query makes or frees a
// font or a DC; the dialog owns them like its others. Each font is realised on its first
// measure, so only the heights that texts come near cost more than a handle.
#pragma once

#include "afx/dc.h"
#include "afx/gdi.h"

#include <windows.h>

#include <functional>
#include <vector>

class CSmallerFonts {
  public:
    // Makes the DC that texts are measured in, into the empty `dc`; FALSE when it could not.
    using MeasuringDcFactory = std::function<BOOL(CDC& dc)>;

    // A memory DC compatible with the screen.
    CSmallerFonts();
    explicit CSmallerFonts(MeasuringDcFactory makeMeasuringDc);

    // Heights from the full font's minus one down to one pixel; any fonts made before go.
    void Create(const CFont& full);
    // Whether texts can be measured: false when the measuring DC could not be made, and then
    // no width below is known.
    bool CanMeasure() const { return m_measure.GetSafeHdc() != nullptr && m_selected != 0; }
    // The font `height` pixels high, for 0 < height < FullHeight(); null for any other.
    const CFont* Height(int height) const;
    int FullHeight() const { return static_cast<int>(m_fonts.size()) + 1; }

    // The width of the text's first `length` characters at `height`, 0 < height <=
    // FullHeight() (the full font at FullHeight()).
    LONG Width(int height, LPCWSTR text, int length);
    // The height of a line of text at `height`, as Width takes it.
    LONG LineHeight(int height);
    // No text of `length` characters is wider than this in the full font.
    LONG WidestLine(int length) const { return length * m_widestCharacter + m_overhang; }

  private:
    const CFont& FontAt(int height) const;
    // Selects the font of `height` into the measuring DC.
    void Select(int height);

    const CFont* m_full = nullptr;
    std::vector<CFont> m_fonts;       // heights 1, 2, ..., FullHeight() - 1
    std::vector<LONG> m_lineHeights;  // per height from 1, 0 until measured
    LONG m_widestCharacter = 0;       // of the full font, and what its bold adds to a line
    LONG m_overhang = 0;
    MeasuringDcFactory m_makeMeasuringDc;
    int m_selected = 0;  // the height selected into m_measure; 0 before the full font is
    // Declared after the fonts: the DC goes first, the font it holds put back by the guard.
    CDC m_measure;
    SelectGuard m_restore;
};
