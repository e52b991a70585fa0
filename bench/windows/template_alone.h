// The calculator's template alone, as the steps benchmark opens it beside the calculator: the
// dialog with every control of the template and the background picture behind them, as the
// yardstick Template<Program>.exe shows it, with the same steps timed.
#pragma once

#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/message_map.h"

namespace bench {

class CTemplateAlone : public CDialog {
  public:
    CTemplateAlone();

  protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

  private:
    CBrush m_brushBackground;

    DECLARE_MESSAGE_MAP()
};

}  // namespace bench
