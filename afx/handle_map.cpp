/*
 * Per-thread look-up from window to Binding.
 */
#include "afx/handle_map.h"

namespace afx {

HandleMap& HandleMap::OfThisThread() {
    thread_local HandleMap map;
    return map;
}

// The pointer survives later insertions, but not the erasure of this window's entry.
Binding* HandleMap::Find(HWND wnd) {
    const auto found = m_bindings.find(wnd);
    return found != m_bindings.end() ? &found->second : nullptr;
}

}  // namespace afx
