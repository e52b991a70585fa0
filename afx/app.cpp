/*
 * Registers the single application object and drives the program through it. The constructor
 * stores the object in g_app, so it has to exist before AfxWinMain looks it up. AfxWinMain then
 * calls InitInstance and, if that succeeds, Run, whose message loop ends in ExitInstance; a failed
 * InitInstance goes straight to ExitInstance.
 */
#include "afx/app.h"

#include "afx/message_map.h"

#include <string>

namespace {

CWinApp* g_app = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName)
    : m_hInstance(::GetModuleHandleW(nullptr)),
      m_pszAppName(nullptr),
      m_appName(appName ? appName : afx::ExecutableBaseName().str()) {
    m_pszAppName = m_appName.c_str();
    g_app = this;
}

CWinApp::~CWinApp() {
    // An application object constructed later may have taken over g_app; its registration is then
    // left alone.
    if (g_app == this) {
        g_app = nullptr;
    }
}

int CWinApp::Run() {
    MSG msg{};
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, so the test for a positive value ends
    // the loop on both.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (m_pMainWnd != nullptr && ::IsDialogMessageW(m_pMainWnd->GetSafeHwnd(), &msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return ExitInstance();
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return ::GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

HINSTANCE AfxFindResourceHandle(LPCTSTR, LPCTSTR) {
    return AfxGetResourceHandle();
}

void AfxEnableControlContainer() {}

int AfxWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    if (!app->InitInstance()) {
        return app->ExitInstance();
    }
    return app->Run();
}

namespace afx {

CString ExecutableBaseName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated path reports the full buffer size, so the buffer grows from 260 to 520
        // characters and so on until the path fits. A failed call returns 0 and leaves an empty
        // path.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0) {
        name.resize(dot);
    }
    return CString(std::move(name));
}

CString ApplicationTitle() {
    if (g_app != nullptr && g_app->m_pszAppName != nullptr) {
        return CString(g_app->m_pszAppName);
    }
    return ExecutableBaseName();
}

}  // namespace afx
