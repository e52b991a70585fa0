// CFrontBankerDlg: Velmarin's window (dialog 102), where the player enters a front banker-drag
// bet and the draw's hits, and reads the bet and hit types, single bets, cost and prize.
#pragma once

#include "afx/data_exchange.h"
#include "afx/gdi.h"
#include "afx/message_map.h"
#include "afx/string.h"
#include "controls/hover_button.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"

#include <windows.h>

#include <array>

class CFrontBankerDlg : public CCalculatorFrame<CFrontBankerDlg> {
  public:
    explicit CFrontBankerDlg(CWnd* parent = nullptr);

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnQuery();

    CFont m_fontInput;
    CFont m_fontResult;
    // The heights below the result font, and the five fields that show texts in them.
    CSmallerFonts m_smallerResultFonts;
    std::array<CResultCell, 5> m_resultCells;
    CBrush m_brushBackground;
    CHoverButton m_btnQuery;
    UINT m_nBankerCount;
    UINT m_nDragCount;
    UINT m_nSpecialCount;
    UINT m_nBankerHits;
    UINT m_nSpecialHits;
    CString m_strBetType;
    CString m_strHitType;
    CString m_strBetCount;
    CString m_strCost;
    CString m_strPrize;
    UINT m_nDragHits;
    HICON m_hIcon;

  private:
    friend class CCalculatorFrame<CFrontBankerDlg>;

    DECLARE_MESSAGE_MAP()
};
