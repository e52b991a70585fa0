// Helpers of the class-library window tests: running the message queue and reading pixels.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace afx_test {

// Dispatches everything that is waiting for this thread's windows.
inline void PumpMessages() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Pumps until `done` holds or the time is up; whether it held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        PumpMessages();
        ::Sleep(5);
    }
    return true;
}

// What the window shows at client point (x, y), after it has painted what is pending.
inline COLORREF ClientPixel(HWND wnd, int x, int y) {
    ::RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpMessages();
    const HDC dc = ::GetDC(wnd);
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return colour;
}

}  // namespace afx_test

#include "afx/string.h"

#include <ostream>

// Lets GoogleTest print a CString that did not match.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}
