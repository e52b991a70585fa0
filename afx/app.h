// CWinApp, the one application object of a program, and the start-up that runs it
// (AfxWinMain, called by the wWinMain of the afx_winmain target).
#pragma once

#include "afx/cmd_target.h"
#include "afx/string.h"

#include <windows.h>

#include <string>

class CWnd;

class CWinApp : public CCmdTarget {
  public:
    // A null name makes the executable's base name (Quorvane for Quorvane.exe) the title.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // FALSE ends the program at once; TRUE runs the message loop until WM_QUIT.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int Run();
    virtual int ExitInstance() { return 0; }

    // The 3-D look is the platform's own these days; kept for the programs that ask.
    BOOL Enable3dControls() { return TRUE; }
    // There is no help file.
    void OnHelp() {}

    HINSTANCE m_hInstance;
    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

  private:
    std::wstring m_appName;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The module that holds resource `name` of `type`: the program itself.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
// No control container is needed.
void AfxEnableControlContainer();
// Finds the application object and runs it; the program's exit code.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show);

namespace afx {

// The application's title, or the executable's base name when there is no application object.
CString ApplicationTitle();
// The executable's file name without folder and extension.
CString ExecutableBaseName();

}  // namespace afx
