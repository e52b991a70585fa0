/*
 * Thin calls on a menu handle that the view does not own, so nothing here destroys a menu. The
 * parts with logic of their own are FromHandle, which keeps a per-thread pool of views, and
 * GetMenuString, which sizes its buffer first.
 */
#include "afx/menu.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

CMenu* CMenu::FromHandle(HMENU menu) {
    if (menu == nullptr) {
        return nullptr;
    }
    // Views are reused only once their menu is gone, so a pointer stays valid while it lives.
    thread_local std::vector<std::unique_ptr<CMenu>> views;
    CMenu* reusable = nullptr;
    // The scan goes on after a reusable view is found, because a view of this very menu may come
    // later and must win. A detached view holds null, which IsMenu rejects, so it is reusable too.
    for (const auto& view : views) {
        if (view->m_hMenu == menu) {
            return view.get();
        }
        if (reusable == nullptr && !::IsMenu(view->m_hMenu)) {
            reusable = view.get();
        }
    }
    if (reusable == nullptr) {
        reusable = views.emplace_back(std::make_unique<CMenu>()).get();
    }
    reusable->m_hMenu = menu;
    return reusable;
}

HMENU CMenu::Detach() {
    return std::exchange(m_hMenu, nullptr);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCTSTR newItem) {
    return ::AppendMenuW(m_hMenu, flags, idNewItem, newItem);
}

int CMenu::GetMenuItemCount() const {
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int position) const {
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const {
    return ::GetMenuState(m_hMenu, idOrPosition, flags);
}

int CMenu::GetMenuString(UINT idOrPosition, CString& text, UINT flags) const {
    const int length = ::GetMenuStringW(m_hMenu, idOrPosition, nullptr, 0, flags);
    // One character more for the terminator: \"Open\" gives length 4, a buffer of 5 and 4 copied.
    // A missing item gives 0 and ends as an empty text.
    std::wstring buffer(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int copied = ::GetMenuStringW(m_hMenu, idOrPosition, buffer.data(),
                                        static_cast<int>(buffer.size()), flags);
    buffer.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    text = std::wstring_view(buffer);
    return copied;
}
