// The permanent handle map: which of our objects each window of this thread stands for, and for
// a subclassed window the procedure it had before ours. Finding an object asks no window
// procedure and no property of the window, so no procedure's answer can pass for one of our
// objects, and under Wine no look-up goes to the wineserver.
#pragma once

#include <windows.h>

#include <unordered_map>

class CWnd;

namespace afx {

struct Binding {
    // Null once an object whose procedure another one had been put over has gone: the window
    // keeps our procedure in its chain, which passes every message on to `previous`.
    CWnd* object = nullptr;
    // The window's procedure before ours; null for a dialog, whose procedure is the dialog
    // manager's.
    WNDPROC previous = nullptr;
};

class HandleMap {
  public:
    // Each thread's own: objects serve the windows of their own thread.
    static HandleMap& OfThisThread();

    Binding* Find(HWND wnd);
    void Set(HWND wnd, Binding binding) { m_bindings[wnd] = binding; }
    void Erase(HWND wnd) { m_bindings.erase(wnd); }

  private:
    std::unordered_map<HWND, Binding> m_bindings;
};

}  // namespace afx
