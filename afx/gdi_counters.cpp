/*
 * Keeps one atomic counter per GdiKind, indexed by the enum's value, so kGdiKindCount must grow
 * with the enum.
 */
#include "afx/gdi_counters.h"

#include <atomic>

namespace afx {
namespace {

std::array<std::atomic<long>, kGdiKindCount>& Counts() {
    // Built on first use, so wrappers constructed before main can already count.
    static std::array<std::atomic<long>, kGdiKindCount> counts{};
    return counts;
}

}  // namespace

long GdiCounters::Live(GdiKind kind) {
    return Counts()[static_cast<std::size_t>(kind)].load();
}

long GdiCounters::Total() {
    long total = 0;
    // Each counter is read separately, so changes made by other threads meanwhile may be partly
    // included.
    for (const auto& count : Counts()) {
        total += count.load();
    }
    return total;
}

void GdiCounters::Created(GdiKind kind) {
    ++Counts()[static_cast<std::size_t>(kind)];
}

void GdiCounters::Released(GdiKind kind) {
    --Counts()[static_cast<std::size_t>(kind)];
}

}  // namespace afx
