// The resource numbers that every calculator program carries under the same id, and the
// system-menu command of its About entry.
#pragma once

#include <windows.h>

namespace shell {

inline constexpr UINT kAboutDialogId = 100;
inline constexpr UINT kAboutMenuTextId = 101;
inline constexpr UINT kCalculatorDialogId = 102;
inline constexpr UINT kAppIconId = 128;
inline constexpr UINT kBackgroundPictureId = 129;

// A system command of our own must keep its low four bits clear: the platform uses them.
inline constexpr UINT kAboutCommand = 0x0010;

}  // namespace shell
