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

// A field that shares columns with the one beside it (Quorvane's prize cells overlap by a few
// pixels) keeps its text off them: the neighbour paints its own background there.
class CResultCell : public CWnd {
  public:
    // Takes over `control`, whose font is `full`, before its first text; `smaller` holds the
    // heights below. Both fonts outlive the window.
    BOOL Bind(CWnd& control, const CFont& full, CSmallerFonts& smaller);

  protected:
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

  private:
    // The columns of the client area that no field beside this one covers, found on the first
    // text to fit: the fields' places stay as the template sets them.
    void FindFreeColumns();
    // Whether a line `width` pixels wide, centred in the field, lies in the free columns.
    bool Fits(LONG width) const;
    // Picks the font and the line for `text`.
    void Fit(LPCWSTR text);
    bool Shrunk() const { return m_shown != m_full; }
    // A shrunk text: the background the dialog gives its statics, then the one line.
    void Draw(const CDC& dc) const;

    const CFont* m_full = nullptr;
    CSmallerFonts* m_smaller = nullptr;
    const CFont* m_shown = nullptr;  // the font of the text now; m_full when it fits
    int m_lineTop = 0;               // where a shrunk text's line starts
    LONG m_width = 0;                // of the client area
    LONG m_freeLeft = 0;             // the free columns, [m_freeLeft, m_freeRight)
    LONG m_freeRight = 0;
    bool m_columnsFound = false;

    DECLARE_MESSAGE_MAP()
};
