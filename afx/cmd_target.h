// CCmdTarget, the root of everything that has a message map, and the map's table types.
// The entries themselves and the macros that write a map are in afx/message_map.h.
#pragma once

#include <windows.h>

class CCmdTarget;

namespace afx {

struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Runs one handler on `target`, which the entry's maker knows to be of the handler's class.
using HandlerThunk = LRESULT (*)(CCmdTarget& target, const Message& message);

struct MessageEntry {
    UINT firstMessage = 0;
    UINT lastMessage = 0;
    // For WM_COMMAND: the notification code and the range of control ids.
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    HandlerThunk thunk = nullptr;

    bool Matches(const Message& m) const;
};

struct MessageMap {
    const MessageMap* (*base)() = nullptr;
    // Ends at an entry whose thunk is null.
    const MessageEntry* entries = nullptr;

    // The first matching entry of this class's table, then of its bases', so that a derived
    // class's handler wins.
    const MessageEntry* Find(const Message& m) const;
};

}  // namespace afx

class CCmdTarget {
  public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler that the map binds to `m`; false when there is none.
    bool OnCmdMsg(const afx::Message& m, LRESULT& result);

  protected:
    static const afx::MessageMap* GetThisMessageMap();
    virtual const afx::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
};

// Inside a class: declares the class's own message map.
#define DECLARE_MESSAGE_MAP()                            \
  protected:                                             \
    static const ::afx::MessageMap* GetThisMessageMap(); \
    const ::afx::MessageMap* GetMessageMap() const override;
