/*
 * Opens the calculator's dialog template with only a background brush added: OnInitDialog creates
 * the brush between two step marks, and OnCtlColor hands it out when the dialog is painted.
 */
#include "bench/windows/template_alone.h"

#include "shell/calculator_frame.h"
#include "shell/resource_ids.h"
#include "shell/start_up_steps.h"

namespace bench {

BEGIN_MESSAGE_MAP(CTemplateAlone, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTemplateAlone::CTemplateAlone() : CDialog(shell::kCalculatorDialogId) {}

BOOL CTemplateAlone::OnInitDialog() {
    shell::StartUpSteps::Ended(shell::StartUpStep::kTemplate);
    shell::CreateBackgroundBrush(m_brushBackground);
    shell::StartUpSteps::Ended(shell::StartUpStep::kBackground);
    return TRUE;
}

HBRUSH CTemplateAlone::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // Controls keep the brush the base class chooses.
    if (ctlColor == CTLCOLOR_DLG) {
        return static_cast<HBRUSH>(m_brushBackground);
    }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

}  // namespace bench
