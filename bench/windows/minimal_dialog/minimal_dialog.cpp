// The yardstick of the calculators' start-up, memory and size: the least a dialog program
// does to open like one of them. Dialog 102 with its client area painted from picture 129
// through a pattern brush, nothing else; Esc or the close box ends it. Built on a template of
// the calculator's size without controls, and on the calculator's own resources.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace {

constexpr int kDialogId = 102;
constexpr int kBackgroundId = 129;

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// The brush keeps its own copy of the pattern, so the picture goes at once.
GdiObject<HBRUSH> BackgroundBrush(HINSTANCE instance) {
    const GdiObject<HBITMAP> picture(::LoadBitmapW(instance, MAKEINTRESOURCEW(kBackgroundId)));
    return GdiObject<HBRUSH>(::CreatePatternBrush(picture.get()));
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            return TRUE;
        case WM_CTLCOLORDLG:
            return ::GetWindowLongPtrW(dialog, DWLP_USER);
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                ::EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            break;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    const GdiObject<HBRUSH> background = BackgroundBrush(instance);
    ::DialogBoxParamW(instance, MAKEINTRESOURCEW(kDialogId), nullptr, &DialogProc,
                      reinterpret_cast<LPARAM>(background.get()));
    return 0;
}
