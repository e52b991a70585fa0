// CCalculatorFrame: what the four calculator dialogs share on top of CDialog (background
// picture brush, About entry of the system menu, icons, painting while minimised, control
// colours, Enter as a query), and the helpers their OnInitDialog runs.
#pragma once

#include "afx/dc.h"
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/window.h"
#include "arith/combination.h"
#include "shell/about_dlg.h"
#include "shell/resource_ids.h"

#include <windows.h>

#include <cstdint>
#include <initializer_list>

namespace shell {

// Icon 128 of the program. The handle is shared with the system and never destroyed.
HICON LoadAppIcon();
// The pattern brush made from picture 129; the picture itself is freed at once.
void CreateBackgroundBrush(CBrush& brush);
// A separator and the About entry (string 101, command kAboutCommand) at the end of the
// system menu; nothing when there is no system menu or the string is empty.
void AppendAboutEntry(const CWnd& dialog);
// The form's fonts differ only in face and height. Each control of `controls` gets the font,
// in order, and redraws with it.
void CreateFormFont(const CWnd& dialog, CFont& font, int height, LPCTSTR face,
                    std::initializer_list<int> controls);
// Shifts the DC's brush origin so that a pattern brush painted into `control` lines up with the
// same brush painted into `dialog`'s client area.
void AlignBrushWithDialog(CDC& dc, const CWnd& dialog, const CWnd& control);
// The paint of a minimised dialog: the background behind the icon erased, the icon centred.
void PaintMinimized(CWnd& dialog, HICON icon);

}  // namespace shell

// Dialog is the calculator dialog deriving from this frame; the frame uses its members
// m_brushBackground and m_hIcon and its query handler OnQuery, so that each dialog keeps its
// members in its own declaration order. The dialog's message map binds the handlers below.
template <class Dialog>
class CCalculatorFrame : public CDialog {
  public:
    static int32_t Combination(int32_t n, int32_t k) { return ::Combination(n, k); }

  protected:
    explicit CCalculatorFrame(CWnd* parent) : CDialog(shell::kCalculatorDialogId, parent) {}

    // Steps of the dialog's OnInitDialog.
    void CreateBackgroundBrush() { shell::CreateBackgroundBrush(Self().m_brushBackground); }
    void AddAboutEntryAndIcons() {
        shell::AppendAboutEntry(*this);
        SetIcon(Self().m_hIcon, TRUE);
        SetIcon(Self().m_hIcon, FALSE);
    }
    void CreateFormFont(CFont& font, int height, LPCTSTR face,
                        std::initializer_list<int> controls) {
        shell::CreateFormFont(*this, font, height, face, controls);
    }

    void OnSysCommand(UINT command, LPARAM lParam) {
        if ((command & 0xFFF0) == shell::kAboutCommand) {
            CAboutDlg about;
            about.DoModal();
        } else {
            CDialog::OnSysCommand(command, lParam);
        }
    }

    void OnPaint() {
        if (IsIconic()) {
            shell::PaintMinimized(*this, Self().m_hIcon);
        } else {
            CDialog::OnPaint();
        }
    }

    HCURSOR OnQueryDragIcon() { return Self().m_hIcon; }

    // Statics are drawn transparently over the picture brush, with the pattern shifted so that
    // each shows the part of the picture that lies under it (left at its default, the pattern
    // would start again at every static's own corner and put pieces of the title behind the
    // results); the dialog's client area shows the picture from its origin; edit boxes and
    // everything else keep the platform's colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
        const HBRUSH platformBrush = CDialog::OnCtlColor(dc, wnd, ctlColor);
        const auto background = static_cast<HBRUSH>(Self().m_brushBackground);
        if (ctlColor == CTLCOLOR_STATIC) {
            dc->SetBkMode(TRANSPARENT);
            if (wnd != nullptr) {
                shell::AlignBrushWithDialog(*dc, *this, *wnd);
            }
            return background;
        }
        if (ctlColor == CTLCOLOR_DLG && wnd != nullptr && wnd->m_hWnd == m_hWnd) {
            return background;
        }
        return platformBrush;
    }

    // Enter in an input box reaches the dialog as IDOK once the query button is owner-drawn
    // (it is then no default push button): a player who presses it wants the query, not the
    // end of the program. Esc and the close box still end the dialog through IDCANCEL.
    void OnOK() override { Self().OnQuery(); }

  private:
    Dialog& Self() { return static_cast<Dialog&>(*this); }
};
