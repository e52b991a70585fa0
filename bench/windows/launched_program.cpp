/*
 * Runs a program as a child process and answers questions about it until the destructor closes it.
 * Nothing here waits for the dialog: callers poll Dialog, which remembers the window it finds. A
 * failed start leaves the process handles null, which Started reports and which makes the
 * destructor do nothing.
 */
#include "bench/windows/launched_program.h"

namespace bench {

LaunchedProgram::LaunchedProgram(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write to its command line, hence a modifiable string; the quotes keep a
    // path with spaces in one piece.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &m_process)) {
        m_process = {};
    }
}

LaunchedProgram::~LaunchedProgram() {
    if (!Started()) {
        return;
    }
    // Calling Dialog refreshes m_dialog before the message is posted. With no dialog nothing is
    // posted, and the wait below still gives the program up to ten seconds.
    if (Dialog() != nullptr) {
        ::PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (::WaitForSingleObject(m_process.hProcess, 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, 5000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

HWND LaunchedProgram::Dialog() {
    // A remembered window that has since been destroyed leads to a new search.
    if (m_dialog != nullptr && ::IsWindow(m_dialog)) {
        return m_dialog;
    }
    struct Search {
        DWORD processId;
        HWND found = nullptr;
    } search{m_process.dwProcessId};
    ::EnumWindows(
        [](HWND wnd, LPARAM param) {
            auto* wanted = reinterpret_cast<Search*>(param);
            DWORD processId = 0;
            ::GetWindowThreadProcessId(wnd, &processId);
            wchar_t className[16] = {};
            ::GetClassNameW(wnd, className, 16);
            // "#32770" is the system's class name for dialog boxes. Windows with an owner, such as
            // message boxes over the main dialog, are passed over.
            if (processId != wanted->processId || std::wstring(className) != L"#32770" ||
                !::IsWindowVisible(wnd) || ::GetWindow(wnd, GW_OWNER) != nullptr) {
                // TRUE goes on to the next window, FALSE ends the enumeration.
                return TRUE;
            }
            wanted->found = wnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    m_dialog = search.found;
    return m_dialog;
}

bool LaunchedProgram::Idle() const {
    // A timeout of 0 only asks: a busy program and a failed call both give false.
    return ::WaitForInputIdle(m_process.hProcess, 0) == 0;
}

PROCESS_MEMORY_COUNTERS_EX LaunchedProgram::Memory() const {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    // The size tells the call that the extended structure is passed, despite the cast to the
    // shorter type.
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(m_process.hProcess,
                           reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return counters;
}

}  // namespace bench
