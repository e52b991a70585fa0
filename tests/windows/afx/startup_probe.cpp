// A program with nothing but a static application object: its exit code tells the start-up
// test what the library's start-up did.
#include "afx/app.h"

namespace {

class ProbeApp : public CWinApp {
  public:
    BOOL InitInstance() override {
        initialised = AfxGetApp() == this && CString(m_pszAppName) == L"afx_startup_probe";
        return FALSE;
    }
    // 42 only when InitInstance ran, found itself and its title.
    int ExitInstance() override { return initialised ? 42 : 1; }

  private:
    bool initialised = false;
};

ProbeApp theApp;

}  // namespace
