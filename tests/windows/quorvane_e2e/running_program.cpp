/*
 * Starts a program as a process of its own, finds its dialogs by polling the top-level windows,
 * and drives them through messages and injected input. The constructor stores the process handles
 * that the waits and the destructor work with, so the waits need an instance whose Started()
 * holds. Texts travel in messages with a time limit, which keeps a hung program from blocking the
 * caller for good. Mouse and keys go through the shared input queue and land wherever the cursor
 * and the focus are at that moment.
 */
#include "tests/windows/quorvane_e2e/running_program.h"

#include <thread>
#include <vector>

namespace e2e {

RunningProgram::RunningProgram(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with blanks together as one argument. CreateProcessW may write into
    // the command line, so it gets a mutable string of its own.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &m_process)) {
        // Cleared handles make Started() false, so the destructor has nothing to end or close.
        m_process = {};
        return;
    }
    ::WaitForInputIdle(m_process.hProcess, 10000);
}

RunningProgram::~RunningProgram() {
    if (!Started()) {
        return;
    }
    // A wait of zero only polls. TerminateProcess returns before the process is gone, hence the
    // second wait ahead of closing the handles.
    if (!WaitForExit(0ms)) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, 5000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

namespace {

struct DialogSearch {
    DWORD processId;
    const std::wstring& caption;
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK VisitTopLevel(HWND wnd, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(wnd, &processId);
    wchar_t className[16] = {};
    ::GetClassNameW(wnd, className, 16);
    if (processId != search->processId || std::wstring(className) != L"#32770" ||
        !::IsWindowVisible(wnd) || TextOf(wnd) != search->caption ||
        (search->owner != nullptr && ::GetWindow(wnd, GW_OWNER) != search->owner)) {
        // TRUE goes on to the next window, FALSE below ends the enumeration, so the first match
        // wins.
        return TRUE;
    }
    search->found = wnd;
    return FALSE;
}

}  // namespace

HWND RunningProgram::WaitForDialog(const std::wstring& caption, HWND owner,
                                   std::chrono::milliseconds limit) const {
    DialogSearch search{m_process.dwProcessId, caption, owner};
    WaitUntil(
        [&] {
            ::EnumWindows(&VisitTopLevel, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        limit);
    return search.found;
}

bool RunningProgram::WaitForExit(std::chrono::milliseconds limit) const {
    return ::WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(limit.count())) ==
           WAIT_OBJECT_0;
}

std::wstring TextOf(HWND wnd) {
    // Room for 511 characters and the null; longer texts are cut. On a timeout `copied` stays 0
    // and the text comes back empty.
    std::vector<wchar_t> buffer(512, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(wnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                          SMTO_ABORTIFHUNG, 2000, &copied);
    return std::wstring(buffer.data(), copied);
}

void SetText(HWND wnd, const std::wstring& text) {
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                          SMTO_ABORTIFHUNG, 2000, &ignored);
}

namespace {

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

}  // namespace

void MoveMouseTo(POINT screen) {
    ::SetCursorPos(screen.x, screen.y);
    // A move through the input queue, so that the window under the cursor hears of it.
    SendMouse(MOUSEEVENTF_MOVE);
    // The other process handles the move on its own thread, so it gets a moment before a click
    // follows.
    std::this_thread::sleep_for(50ms);
}

void ClickWithMouse(HWND wnd) {
    RECT rect;
    ::GetWindowRect(wnd, &rect);
    MoveMouseTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    std::this_thread::sleep_for(50ms);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void PressKey(WORD key) {
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof inputs[0]);
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so even a limit of zero gives it one try.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace e2e
