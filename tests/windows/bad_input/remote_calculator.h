// A calculator .exe worked from this process like the end-to-end tests do: its boxes filled by
// WM_SETTEXT, its query button clicked, and every message box that the query opens read and
// closed with a posted OK before the click counts as handled.
#pragma once

#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/support/calculator_forms.h"

#include <windows.h>

#include <string>
#include <vector>

namespace bad_input_test {

class RemoteCalculator {
  public:
    RemoteCalculator(const forms::Form& form, const std::wstring& path);

    // Whether its window showed up.
    bool Opened() const { return m_dialog != nullptr; }
    bool StillRunning() const { return !m_program.WaitForExit(std::chrono::milliseconds(0)); }

    void Type(int box, const std::wstring& text) const;
    // The texts of the message boxes the click brought, in their order.
    std::vector<std::wstring> Query() const;

    std::wstring Text(int id) const;
    // The length of a box's text, which may be longer than Text reads.
    size_t TextLength(int id) const;
    std::vector<std::wstring> Shown() const;
    // The control of the program's window that holds the focus.
    int FocusedId() const;

  private:
    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }

    const forms::Form& m_form;
    e2e::RunningProgram m_program;
    HWND m_dialog = nullptr;
};

}  // namespace bad_input_test
