/*
 * Does the window work of the calculator dialogs that does not depend on the dialog's class:
 * resources, system menu, fonts, result cells, brush alignment, minimised painting and messages.
 * The functions keep no state; the caller passes in the brush, fonts and cells and goes on owning
 * them. A missing picture, menu, text or control is skipped, so the rest of the form still comes
 * up.
 */
#include "shell/calculator_frame.h"

#include "afx/app.h"
#include "afx/menu.h"
#include "afx/message_box.h"
#include "afx/string.h"
#include "shell/minimized_icon.h"

#include <array>
#include <cwchar>

namespace shell {

HICON LoadAppIcon() {
    const LPCWSTR name = MAKEINTRESOURCEW(kAppIconId);
    return ::LoadIconW(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
}

const BITMAPINFOHEADER* BackgroundPicture() {
    const LPCWSTR name = MAKEINTRESOURCEW(kBackgroundPictureId);
    const HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
    const HRSRC found = ::FindResourceW(module, name, RT_BITMAP);
    const HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    // A locked resource stays in memory as long as its module is loaded, so callers have nothing
    // to free.
    return loaded != nullptr ? static_cast<const BITMAPINFOHEADER*>(::LockResource(loaded))
                             : nullptr;
}

void CreateBackgroundBrush(CBrush& brush) {
    // Straight from the resource's packed DIB: no bitmap of the screen's format made and
    // converted on the way, only the brush's own copy.
    if (const BITMAPINFOHEADER* picture = BackgroundPicture()) {
        brush.CreateDIBPatternBrush(picture, DIB_RGB_COLORS);
    }
}

void AppendAboutEntry(const CWnd& dialog) {
    // FALSE asks for the window's own copy of the menu, which may be changed.
    CMenu* systemMenu = dialog.GetSystemMenu(FALSE);
    if (systemMenu == nullptr) {
        return;
    }
    CString text;
    text.LoadString(kAboutMenuTextId);
    // Tested before anything is appended, so that a missing text leaves no lone separator at the
    // end of the menu.
    if (text.IsEmpty()) {
        return;
    }
    systemMenu->AppendMenu(MF_SEPARATOR);
    systemMenu->AppendMenu(MF_STRING, kAboutCommand, text);
}

CWnd* FormControl(const CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
#ifndef NDEBUG
    if (control == nullptr) {
        std::array<wchar_t, 96> line{};
        std::swprintf(line.data(), line.size(),
                      L"calculator frame: the dialog has no control %d; left out\n", id);
        ::OutputDebugStringW(line.data());
    }
#endif
    return control;
}

void CreateFormFont(const CWnd& dialog, CFont& font, int height, LPCTSTR face,
                    std::initializer_list<int> controls) {
    font.CreateFont(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
    for (const int id : controls) {
        if (CWnd* control = FormControl(dialog, id)) {
            // The control keeps only the font's handle, so the font must outlive its use there.
            control->SetFont(&font, TRUE);
        }
    }
}

void BindResultCells(const CWnd& dialog, std::span<CResultCell> cells,
                     std::initializer_list<int> ids, const CFont& font, CSmallerFonts& smaller) {
    // The smaller heights must exist before the cells are bound, since each cell is handed them
    // along with the font.
    smaller.Create(font);
    SubclassResultCells(dialog, cells, ids, font, smaller);
}

void SubclassResultCells(const CWnd& dialog, std::span<CResultCell> cells,
                         std::initializer_list<int> ids, const CFont& font,
                         CSmallerFonts& smaller) {
    auto cell = cells.begin();
    for (const int id : ids) {
        if (cell == cells.end()) {
            return;
        }
        if (CWnd* control = FormControl(dialog, id)) {
            cell->Bind(*control, font, smaller);
        }
        // Advances even when the control is missing, so that cells[i] still belongs to ids[i] for
        // the fields after it.
        ++cell;
    }
}

void AlignBrushWithDialog(CDC& dc, const CWnd& dialog, const CWnd& control) {
    // For a control whose client area starts at (30, 50) in the dialog, the brush origin becomes
    // (-30, -50), and the control's corner shows the picture's pixel (30, 50).
    POINT corner{0, 0};
    ::MapWindowPoints(control.m_hWnd, dialog.m_hWnd, &corner, 1);
    ::SetBrushOrgEx(dc.GetSafeHdc(), -corner.x, -corner.y, nullptr);
}

void PaintMinimized(CWnd& dialog, HICON icon) {
    // Constructing the paint DC also validates the update region; without it Windows would keep
    // sending WM_PAINT.
    CPaintDC dc(&dialog);
    dialog.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect client;
    dialog.GetClientRect(&client);
    const CSize iconSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(MinimizedIconOrigin(client.Size(), iconSize), icon);
}

void ShowDueMessage(std::string_view message) {
    if (!message.empty()) {
        AfxMessageBox(CString::FromUtf8(message), MB_OK);
    }
}

}  // namespace shell
