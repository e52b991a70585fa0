// CResultCell: a result field (a centred static of the form) that shows its whole text on one
// line. A text that fits the field at the field's own font is left to the static as before; a
// wider one is drawn in the largest smaller height at which it fits, measured with that font
// selected, centred across the field and on the middle line of a full-height text.
#pragma once

#include "afx/dc.h"
#include "afx/gdi.h"
#include "afx/message_map.h"
#include "afx/window.h"
#include "shell/smaller_fonts.h"

#include <windows.h>

class CResultCell : public CWnd {
  public:
    // Takes over `control`, whose font is `full`, before its first text; `smaller` holds the
    // heights below. Both fonts outlive the window.
    BOOL Bind(CWnd& control, const CFont& full, const CSmallerFonts& smaller);

  protected:
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

  private:
    // Picks the font and the line for `text`.
    void Fit(LPCWSTR text);
    bool Shrunk() const { return m_shown != m_full; }
    // A shrunk text: the background the dialog gives its statics, then the one line.
    void Draw(const CDC& dc) const;

    const CFont* m_full = nullptr;
    const CSmallerFonts* m_smaller = nullptr;
    const CFont* m_shown = nullptr;  // the font of the text now; m_full when it fits
    int m_lineTop = 0;               // where a shrunk text's line starts

    DECLARE_MESSAGE_MAP()
};
