/*
 * Works another process's dialog through window messages and reads its state back. The constructor
 * finds the dialog, and the other methods reach its controls through that handle, so the window
 * must have opened before they are used. Typing comes first, then the query, and the reading
 * methods afterwards see its outcome.
 */
#include "tests/windows/bad_input/remote_calculator.h"

#include <atomic>
#include <thread>

namespace bad_input_test {

using namespace std::chrono_literals;

RemoteCalculator::RemoteCalculator(const forms::Form& form, const std::wstring& path)
    : m_form(form), m_program(path) {
    if (m_program.Started()) {
        m_dialog = m_program.WaitForDialog(std::wstring(form.caption), nullptr);
    }
}

void RemoteCalculator::Type(int box, const std::wstring& text) const {
    e2e::SetText(Item(box), text);
}

std::vector<std::wstring> RemoteCalculator::Query() const {
    // Sent from a thread of its own, which the program answers only once the query is done,
    // while this one closes the boxes that the query waits on.
    std::atomic<bool> handled = false;
    std::thread click([&] {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(Item(1032), BM_CLICK, 0, 0, SMTO_NORMAL, 30000, &ignored);
        handled = true;
    });
    std::vector<std::wstring> messages;
    // The flag is also set when the click times out after 30 seconds, which keeps this loop from
    // running on for ever.
    while (!handled) {
        const HWND box = m_program.WaitForDialog(std::wstring(m_form.program), m_dialog, 0ms);
        if (box != nullptr) {
            messages.push_back(e2e::TextOf(::GetDlgItem(box, 0xFFFF)));
            ::PostMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
            // Waiting until the box is gone keeps the next pass from reading the same message
            // twice.
            e2e::WaitUntil([&] { return !::IsWindow(box); });
        }
        std::this_thread::sleep_for(5ms);
    }
    // The thread uses this function's locals by reference, so it must end before they do.
    click.join();
    return messages;
}

std::wstring RemoteCalculator::Text(int id) const {
    return e2e::TextOf(Item(id));
}

size_t RemoteCalculator::TextLength(int id) const {
    // Stays 0 if the program gives no answer within two seconds.
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(Item(id), WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    return length;
}

std::vector<std::wstring> RemoteCalculator::Shown() const {
    std::vector<std::wstring> shown;
    for (const int id : m_form.resultFields) {
        shown.push_back(Text(id));
    }
    return shown;
}

int RemoteCalculator::FocusedId() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = ::GetWindowThreadProcessId(m_dialog, nullptr);
    if (!::GetGUIThreadInfo(thread, &info) || info.hwndFocus == nullptr) {
        return 0;
    }
    return ::GetDlgCtrlID(info.hwndFocus);
}

}  // namespace bad_input_test
