// CAboutDlg: the small About box (dialog 100) that the calculator's system menu opens.
#pragma once

#include "afx/dialog.h"
#include "shell/resource_ids.h"

// Everything it shows is in its template; the platform's OK and Cancel handling closes it.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg() : CDialog(shell::kAboutDialogId) {}
};
