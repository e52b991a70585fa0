// AfxMessageBox, the library's modal message box, and MessageBoxCapture, the seam through which
// tests watch it without a box being shown.
#pragma once

#include "afx/string.h"

#include <windows.h>

#include <vector>

// A modal box owned by the active window (or the main window), captioned with the application
// title; returns the button that closed it.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpContext = 0);
// The same with string resource `promptId` as its text.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpContext = 0);

namespace afx {

// While alive, every AfxMessageBox of the process is recorded here and answered at once with
// `answer`, instead of showing a box. Guards nest; the innermost records.
class MessageBoxCapture {
  public:
    struct Shown {
        CString text;
        CString caption;
        UINT type = 0;
        HWND owner = nullptr;
    };

    explicit MessageBoxCapture(int answer = IDOK);
    MessageBoxCapture(const MessageBoxCapture&) = delete;
    MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;
    ~MessageBoxCapture();

    const std::vector<Shown>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); }

    // Used by AfxMessageBox: records into the innermost live guard; false when there is none.
    static bool Record(Shown shown, int& answer);

  private:
    int m_answer;
    MessageBoxCapture* m_outer;
    std::vector<Shown> m_boxes;
};

}  // namespace afx
