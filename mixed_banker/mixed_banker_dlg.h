// CMixedBankerDlg: Ostrelle's window (dialog 102), where the player enters a mixed banker-drag
// bet and the draw's hits, and reads the bet and hit types, single bets, cost and prize.
#pragma once

#include "afx/data_exchange.h"
#include "afx/gdi.h"
#include "afx/message_map.h"
#include "afx/string.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"

#include <windows.h>

#include <array>

// Its query button is a plain push button, reached only through its command.
class CMixedBankerDlg : public CCalculatorFrame<CMixedBankerDlg> {
  public:
    explicit CMixedBankerDlg(CWnd* parent = nullptr);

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
    UINT m_nFrontBankerCount;
    UINT m_nFrontDragCount;
    // The one rear banker: its box is hidden, so it keeps the value the constructor gives it.
    UINT m_nRearBankerCount;
    UINT m_nRearDragCount;
    UINT m_nFrontBankerHits;
    UINT m_nFrontDragHits;
    UINT m_nRearBankerHits;
    UINT m_nRearDragHits;
    CString m_strBetType;
    CString m_strHitType;
    CString m_strBetCount;
    CString m_strCost;
    CString m_strPrize;
    HICON m_hIcon;

  private:
    friend class CCalculatorFrame<CMixedBankerDlg>;

    DECLARE_MESSAGE_MAP()
};
