// CMenu: a non-owning view of a menu, as far as the system-menu entry needs one.
#pragma once

#include "afx/string.h"

#include <windows.h>

class CMenu {
  public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A view that lives as long as the thread and may be reused for another handle once
    // `menu` is destroyed. Null for a null handle.
    static CMenu* FromHandle(HMENU menu);

    HMENU GetSafeHmenu() const { return m_hMenu; }
    void Attach(HMENU menu) { m_hMenu = menu; }
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCTSTR newItem = nullptr);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT idOrPosition, UINT flags) const;
    int GetMenuString(UINT idOrPosition, CString& text, UINT flags) const;

    HMENU m_hMenu = nullptr;
};
