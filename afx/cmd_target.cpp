/*
 * Finds the handler for a message and runs it. OnCmdMsg starts at the map that the virtual
 * GetMessageMap returns, so the search begins with the object's most derived map and follows the
 * base links down to the empty root map defined here.
 */
#include "afx/cmd_target.h"

namespace afx {

bool MessageEntry::Matches(const Message& m) const {
    if (m.message < firstMessage || m.message > lastMessage) {
        return false;
    }
    if (m.message != WM_COMMAND) {
        return true;
    }
    // For WM_COMMAND, wParam 0x00010002 means id 2 with notification code 1.
    const UINT id = LOWORD(m.wParam);
    const UINT notification = HIWORD(m.wParam);
    if (id < firstId || id > lastId) {
        return false;
    }
    // A command entry (code 0) also takes the same id from an accelerator (code 1, no control).
    return notification == code || (code == 0 && notification == 1 && m.lParam == 0);
}

const MessageEntry* MessageMap::Find(const Message& m) const {
    for (const MessageMap* map = this; map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const MessageEntry* entry = map->entries; entry->thunk != nullptr; ++entry) {
            if (entry->Matches(m)) {
                return entry;
            }
        }
    }
    return nullptr;
}

}  // namespace afx

const afx::MessageMap* CCmdTarget::GetThisMessageMap() {
    static constexpr afx::MessageEntry kEntries[] = {afx::MessageEntry{}};
    static constexpr afx::MessageMap kMap{nullptr, kEntries};
    return &kMap;
}

bool CCmdTarget::OnCmdMsg(const afx::Message& m, LRESULT& result) {
    const afx::MessageEntry* entry = GetMessageMap()->Find(m);
    // Without an entry, the caller's result stays untouched and only the return value tells.
    if (entry == nullptr) {
        return false;
    }
    result = entry->thunk(*this, m);
    return true;
}
