// What a window can leave behind in the process: the live GDI objects per kind that the class
// library's wrappers count (Wine has no GetGuiResources), and the windows of this thread with
// all their descendants.
#pragma once

#include "afx/gdi_counters.h"

#include <windows.h>

#include <array>
#include <ostream>

namespace soak_test {

struct LiveResources {
    std::array<long, afx::kGdiKindCount> gdiObjects{};
    int windows = 0;

    static LiveResources Now() {
        LiveResources now;
        for (size_t kind = 0; kind < afx::kGdiKindCount; ++kind) {
            now.gdiObjects[kind] = afx::GdiCounters::Live(static_cast<afx::GdiKind>(kind));
        }
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND wnd, LPARAM count) {
                ++*reinterpret_cast<int*>(count);
                ::EnumChildWindows(
                    wnd,
                    [](HWND, LPARAM inner) {
                        ++*reinterpret_cast<int*>(inner);
                        return TRUE;
                    },
                    count);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&now.windows));
        return now;
    }

    friend bool operator==(const LiveResources&, const LiveResources&) = default;
};

inline void PrintTo(const LiveResources& live, std::ostream* out) {
    constexpr std::array<const char*, afx::kGdiKindCount> kKinds{
        "fonts", "brushes", "bitmaps", "regions", "pens", "memory DCs", "window DCs"};
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        *out << live.gdiObjects[kind] << ' ' << kKinds[kind] << ", ";
    }
    *out << live.windows << " windows";
}

}  // namespace soak_test
