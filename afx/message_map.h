// Message maps: one static table per class, chained to its base's. Each entry is made from a
// traits type that unpacks WPARAM/LPARAM for its message, so a handler whose signature does
// not fit the message does not build. Reads like this:
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(1032, OnQuery)
//   END_MESSAGE_MAP()
#pragma once

#include "afx/cmd_target.h"
#include "afx/dc.h"
#include "afx/types.h"
#include "afx/window.h"

#include <windows.h>

#include <type_traits>

namespace afx::msg {

// One traits type per message shape: Signature is what the handler must be, Call unpacks.
struct NoArgs {
    using Signature = void();
    // The handler sees neither parameter. ON_CONTROL uses this shape too, so a command handler is
    // not told which control sent it.
    static LRESULT Call(auto handler, const Message&) {
        handler();
        return 0;
    }
};

// The command is passed on unmasked. The system uses its low four bits, so a handler compares `id
// & 0xFFF0` with the SC_ values: 0xF012 then matches SC_MOVE, 0xF010.
struct SysCommand {
    using Signature = void(UINT, LPARAM);
    static LRESULT Call(auto handler, const Message& m) {
        handler(static_cast<UINT>(m.wParam), m.lParam);
        return 0;
    }
};

// The cursor handle itself is the message's result.
struct QueryDragIcon {
    using Signature = HCURSOR();
    static LRESULT Call(auto handler, const Message&) {
        return reinterpret_cast<LRESULT>(handler());
    }
};

// All WM_CTLCOLOR* messages, with the CTLCOLOR_ code they stand for.
struct CtlColor {
    using Signature = HBRUSH(CDC*, CWnd*, UINT);
    static LRESULT Call(auto handler, const Message& m) {
        CDC dc;
        // The device context belongs to the sender, so the wrapper only borrows it for this call.
        dc.Attach(reinterpret_cast<HDC>(m.wParam));
        // The WM_CTLCOLOR messages and the CTLCOLOR_ codes run in the same order, so a subtraction
        // converts them: WM_CTLCOLORSTATIC, 0x138, minus 0x132 gives 6, CTLCOLOR_STATIC.
        const HBRUSH brush = handler(&dc, CWnd::FromHandle(reinterpret_cast<HWND>(m.lParam)),
                                     m.message - WM_CTLCOLORMSGBOX);
        // Detached before `dc` goes out of scope, so that its destructor no longer holds the
        // sender's handle.
        dc.Detach();
        return reinterpret_cast<LRESULT>(brush);
    }
};

// Borrows the device context as CtlColor does. The handler's BOOL goes back unchanged: zero tells
// the system that the background still needs erasing.
struct EraseBkgnd {
    using Signature = BOOL(CDC*);
    static LRESULT Call(auto handler, const Message& m) {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(m.wParam));
        const BOOL erased = handler(&dc);
        dc.Detach();
        return erased;
    }
};

// The first argument holds the MK_ flags of the buttons and keys that are down, the second the
// position.
struct Mouse {
    using Signature = void(UINT, CPoint);
    static LRESULT Call(auto handler, const Message& m) {
        handler(static_cast<UINT>(m.wParam), CPoint(m.lParam));
        return 0;
    }
};

// Key messages: the key, the repeat count (low word of lParam) and the flags (high word).
struct Key {
    using Signature = void(UINT, UINT, UINT);
    static LRESULT Call(auto handler, const Message& m) {
        // An lParam of 0x014B0001 gives a repeat count of 1 and flags of 0x14B. For WM_CHAR the
        // first argument is a character, not a virtual-key code.
        handler(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
        return 0;
    }
};

// WM_SETFOCUS / WM_KILLFOCUS: the window that loses or gains the focus, or null.
struct Focus {
    using Signature = void(CWnd*);
    static LRESULT Call(auto handler, const Message& m) {
        handler(CWnd::FromHandle(reinterpret_cast<HWND>(m.wParam)));
        return 0;
    }
};

// The handler gets the window under the cursor, the hit-test code and the mouse message that
// caused this one. Its result is returned as it is, since TRUE ends the processing of the message.
struct SetCursor {
    using Signature = BOOL(CWnd*, UINT, UINT);
    static LRESULT Call(auto handler, const Message& m) {
        return handler(CWnd::FromHandle(reinterpret_cast<HWND>(m.wParam)), LOWORD(m.lParam),
                       HIWORD(m.lParam));
    }
};

// Only the timer's id is passed on; the callback address in lParam is not.
struct Timer {
    using Signature = void(UINT_PTR);
    static LRESULT Call(auto handler, const Message& m) {
        handler(static_cast<UINT_PTR>(m.wParam));
        return 0;
    }
};

struct DrawItem {
    using Signature = void(int, LPDRAWITEMSTRUCT);
    static LRESULT Call(auto handler, const Message& m) {
        handler(static_cast<int>(m.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(m.lParam));
        // TRUE is the answer for a handled WM_DRAWITEM, unlike the 0 of the shapes above.
        return TRUE;
    }
};

// Private and other messages taken as they come.
struct Raw {
    using Signature = LRESULT(WPARAM, LPARAM);
    static LRESULT Call(auto handler, const Message& m) { return handler(m.wParam, m.lParam); }
};

}  // namespace afx::msg

namespace afx::detail {

// Left undefined on purpose: for anything but a matching member pointer, `Class` does not exist,
// and HandlerFits becomes false instead of breaking the build inside the template.
template <class>
struct MemberFunction;
// Matches plain member functions only. A const or noexcept handler has a different pointer type
// and is refused.
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...)> {
    using Class = C;
    using Signature = R(A...);
};

// Whether `Handler` is a member of a class with a message map and has the traits' signature.
template <class Traits, auto Handler>
constexpr bool HandlerFits = [] {
    if constexpr (requires { typename MemberFunction<decltype(Handler)>::Class; }) {
        using Member = MemberFunction<decltype(Handler)>;
        // The base-class test makes the downcast in Thunk possible. The signatures must be
        // identical, not just convertible: an int parameter where the traits say UINT is refused.
        return std::is_base_of_v<CCmdTarget, typename Member::Class> &&
               std::is_same_v<typename Member::Signature, typename Traits::Signature>;
    } else {
        return false;
    }
}();

// Each pair of traits and handler gets its own function of one common type, so that a table entry
// can store it as a plain pointer.
template <class Traits, auto Handler>
LRESULT Thunk(CCmdTarget& target, const Message& m) {
    // Class is the one that declares the handler, which may be a base of the map's class. The cast
    // is not checked at run time, so an entry must only be used on objects of the class whose map
    // holds it.
    auto& self = static_cast<typename MemberFunction<decltype(Handler)>::Class&>(target);
    // The call through a member pointer still honours virtual functions, so an override in a
    // derived class runs without an entry of its own.
    return Traits::Call([&self](auto... args) { return (self.*Handler)(args...); }, m);
}

// Runs entirely at compile time, which lets the tables be constexpr. The code and the ids stay 0
// for messages other than WM_COMMAND.
template <class Traits, auto Handler>
consteval MessageEntry MakeEntry(UINT firstMessage, UINT lastMessage, UINT code = 0,
                                 UINT firstId = 0, UINT lastId = 0) {
    static_assert(HandlerFits<Traits, Handler>,
                  "the handler's signature does not fit this message-map entry");
    return {firstMessage, lastMessage, code, firstId, lastId, &Thunk<Traits, Handler>};
}

}  // namespace afx::detail

// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                  \
    const ::afx::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }    \
    const ::afx::MessageMap* theClass::GetThisMessageMap() {                                    \
        using ThisClass [[maybe_unused]] = theClass;                                            \
        using TheBaseClass = baseClass;                                                         \
        static constexpr ::afx::MessageEntry kEntries[] = {

// The empty entry closes the table and keeps the array valid for a class that lists no entries.
// The base is linked by the address of its function, so the base class needs a static
// GetThisMessageMap too.
#define END_MESSAGE_MAP()                                                                       \
            ::afx::MessageEntry{}};                                                             \
        static constexpr ::afx::MessageMap kMap{&TheBaseClass::GetThisMessageMap, kEntries};    \
        return &kMap;                                                                           \
    }
// clang-format on

#define AFX_MAP_ENTRY_(traits, message, handler) \
    ::afx::detail::MakeEntry<::afx::msg::traits, &ThisClass::handler>(message, message),

// These entries fix the handler's name, so the class must declare a member of exactly that name.
// Each macro supplies its own trailing comma, so entries are written without separators.
#define ON_WM_PAINT() AFX_MAP_ENTRY_(NoArgs, WM_PAINT, OnPaint)
#define ON_WM_DESTROY() AFX_MAP_ENTRY_(NoArgs, WM_DESTROY, OnDestroy)
#define ON_WM_SYSCOMMAND() AFX_MAP_ENTRY_(SysCommand, WM_SYSCOMMAND, OnSysCommand)
#define ON_WM_QUERYDRAGICON() AFX_MAP_ENTRY_(QueryDragIcon, WM_QUERYDRAGICON, OnQueryDragIcon)
#define ON_WM_ERASEBKGND() AFX_MAP_ENTRY_(EraseBkgnd, WM_ERASEBKGND, OnEraseBkgnd)
#define ON_WM_LBUTTONDOWN() AFX_MAP_ENTRY_(Mouse, WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MAP_ENTRY_(Mouse, WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MAP_ENTRY_(Mouse, WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MAP_ENTRY_(Mouse, WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MAP_ENTRY_(Mouse, WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MAP_ENTRY_(Mouse, WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_KEYDOWN() AFX_MAP_ENTRY_(Key, WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_MAP_ENTRY_(Key, WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_MAP_ENTRY_(Key, WM_CHAR, OnChar)
#define ON_WM_KILLFOCUS() AFX_MAP_ENTRY_(Focus, WM_KILLFOCUS, OnKillFocus)
#define ON_WM_SETFOCUS() AFX_MAP_ENTRY_(Focus, WM_SETFOCUS, OnSetFocus)
#define ON_WM_SETCURSOR() AFX_MAP_ENTRY_(SetCursor, WM_SETCURSOR, OnSetCursor)
#define ON_WM_TIMER() AFX_MAP_ENTRY_(Timer, WM_TIMER, OnTimer)
#define ON_WM_DRAWITEM() AFX_MAP_ENTRY_(DrawItem, WM_DRAWITEM, OnDrawItem)
// One entry covers the whole range from 0x132 to 0x138, so a single OnCtlColor serves all seven
// messages and tells them apart by its last argument.
#define ON_WM_CTLCOLOR()                                                                      \
    ::afx::detail::MakeEntry<::afx::msg::CtlColor, &ThisClass::OnCtlColor>(WM_CTLCOLORMSGBOX, \
                                                                           WM_CTLCOLORSTATIC),
#define ON_MESSAGE(message, handler) AFX_MAP_ENTRY_(Raw, message, handler)
// WM_COMMAND from a menu, an accelerator or a control with notification `code`.
#define ON_CONTROL(code, id, handler)                                                         \
    ::afx::detail::MakeEntry<::afx::msg::NoArgs, &ThisClass::handler>(WM_COMMAND, WM_COMMAND, \
                                                                      code, id, id),
#define ON_COMMAND(id, handler) ON_CONTROL(0, id, handler)
// BN_CLICKED is 0, so this makes the same entry as ON_COMMAND with the same id and handler.
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
