// The resource numbers that every calculator program carries under the same id, the
// system-menu command of its About entry, and the picture set of a hover query button.
#pragma once

#include <windows.h>

namespace shell {

inline constexpr UINT kAboutDialogId = 100;
inline constexpr UINT kAboutMenuTextId = 101;
inline constexpr UINT kCalculatorDialogId = 102;
inline constexpr UINT kAppIconId = 128;
inline constexpr UINT kBackgroundPictureId = 129;
inline constexpr int kQueryButtonId = 1032;

// A system command of our own must keep its low four bits clear: the platform uses them.
inline constexpr UINT kAboutCommand = 0x0010;

// The faces and mask of a query button drawn from pictures; their ids differ per program.
struct QueryButtonPictures {
    UINT normal;
    UINT hover;
    UINT pressed;
    UINT mask;
};

}  // namespace shell
