// A calculator started as a process of its own, and what a driver does to its windows from
// outside: find them, read and set their texts, click them with the real mouse, press keys.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace e2e {

using namespace std::chrono_literals;

class RunningProgram {
  public:
    explicit RunningProgram(const std::wstring& path);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    // Ends the program if a test left it running.
    ~RunningProgram();

    bool Started() const { return m_process.hProcess != nullptr; }
    // A visible top-level dialog window (#32770) of the program with this caption and owner
    // (any owner when null), once it shows up; null after `limit`.
    HWND WaitForDialog(const std::wstring& caption, HWND owner,
                       std::chrono::milliseconds limit = 10s) const;
    bool WaitForExit(std::chrono::milliseconds limit = 10s) const;

  private:
    PROCESS_INFORMATION m_process{};
};

// Across processes only the messages carry texts: GetWindowText does not read another
// process's controls.
std::wstring TextOf(HWND wnd);
void SetText(HWND wnd, const std::wstring& text);

// Real input, through the system's input queue, as a player's hand gives it.
void ClickWithMouse(HWND wnd);
void MoveMouseTo(POINT screen);
void PressKey(WORD key);

// Checks `done` until it holds or the time is up; whether it held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s);

}  // namespace e2e
