/*
 * Shows the message box, unless a MessageBoxCapture is alive to take it. The live guards form a
 * chain from g_innermost through m_outer, guarded by one lock because boxes may come from
 * different threads.
 */
#include "afx/message_box.h"

#include "afx/app.h"
#include "afx/window.h"

#include <mutex>
#include <utility>

namespace afx {
namespace {

std::mutex g_captureLock;
MessageBoxCapture* g_innermost = nullptr;

}  // namespace

MessageBoxCapture::MessageBoxCapture(int answer) : m_answer(answer) {
    const std::lock_guard lock(g_captureLock);
    m_outer = std::exchange(g_innermost, this);
}

// Puts back the guard that was innermost at construction, so guards must be destroyed in the
// reverse order of their creation.
MessageBoxCapture::~MessageBoxCapture() {
    const std::lock_guard lock(g_captureLock);
    g_innermost = m_outer;
}

bool MessageBoxCapture::Record(Shown shown, int& answer) {
    const std::lock_guard lock(g_captureLock);
    if (g_innermost == nullptr) {
        return false;
    }
    // Recording and answering happen under the same lock, so the guard cannot leave the chain in
    // between.
    g_innermost->m_boxes.push_back(std::move(shown));
    answer = g_innermost->m_answer;
    return true;
}

}  // namespace afx

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    HWND owner = ::GetActiveWindow();
    if (owner == nullptr) {
        if (const CWnd* main = AfxGetMainWnd()) {
            owner = main->m_hWnd;
        }
    }
    const CString caption = afx::ApplicationTitle();
    int answer = 0;
    if (afx::MessageBoxCapture::Record({CString(text), caption, type, owner}, answer)) {
        return answer;
    }
    return ::MessageBoxW(owner, text, caption, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpContext) {
    CString prompt;
    // An id without a string leaves the prompt empty, and the box still appears.
    prompt.LoadString(promptId);
    return AfxMessageBox(prompt, type, helpContext);
}
