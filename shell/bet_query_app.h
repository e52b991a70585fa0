// CBetQueryApp<Dialog>: the application object of a calculator program. It runs the program's
// calculator dialog modally and ends the program when the dialog closes. Each program defines
// one static instance with its dialog class.
#pragma once

#include "afx/app.h"
#include "afx/message_map.h"

#include <windows.h>

// What every calculator's application object shares whatever its dialog: its message map.
class CBetQueryAppBase : public CWinApp {
  public:
    // No name: the executable's base name becomes the title of every message box.
    CBetQueryAppBase() : CWinApp(nullptr) {}

    // The platform's Help command; no help file comes with the programs.
    static constexpr UINT kHelpCommand = 0xE146;

    DECLARE_MESSAGE_MAP()
};

template <class Dialog>
class CBetQueryApp final : public CBetQueryAppBase {
  public:
    // FALSE: the program ends as soon as its dialog closes, however it was closed.
    BOOL InitInstance() override {
        AfxEnableControlContainer();
        Enable3dControls();
        RunDialog();
        return FALSE;
    }

  private:
    void RunDialog() {
        Dialog dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
    }
};
