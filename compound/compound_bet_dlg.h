// CCompoundBetDlg: Quorvane's window (dialog 102), where the player enters the counts of a
// compound bet and reads its type, single bets, cost and the prize of each winning outcome.
#pragma once

#include "afx/data_exchange.h"
#include "afx/gdi.h"
#include "afx/message_map.h"
#include "afx/string.h"
#include "arith/rules.h"
#include "controls/hover_button.h"
#include "shell/calculator_frame.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"

#include <windows.h>

#include <array>

class CCompoundBetDlg : public CCalculatorFrame<CCompoundBetDlg> {
  public:
    explicit CCompoundBetDlg(CWnd* parent = nullptr);

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnQuery();

    CFont m_fontInput;
    CFont m_fontResult;
    CFont m_fontPrize;
    // The heights below the result and prize fonts, and the fields that show texts in them.
    CSmallerFonts m_smallerResultFonts;
    CSmallerFonts m_smallerPrizeFonts;
    std::array<CResultCell, 4> m_resultCells;
    std::array<CResultCell, bet::kPrizeTable.size()> m_prizeCells;
    CBrush m_brushBackground;
    CHoverButton m_btnQuery;
    UINT m_nBasicCount;
    UINT m_nSpecialCount;
    CString m_strBasicCount;
    CString m_strSpecialCount;
    CString m_strBetCount;
    CString m_strCost;
    CString m_strPrize52;
    CString m_strPrize51;
    CString m_strPrize50;
    CString m_strPrize42;
    CString m_strPrize41;
    CString m_strPrize40;
    CString m_strPrize32;
    CString m_strPrize31;
    CString m_strPrize30;
    CString m_strPrize22;
    CString m_strPrize21;
    CString m_strPrize12;
    CString m_strPrize02;
    HICON m_hIcon;

  private:
    friend class CCalculatorFrame<CCompoundBetDlg>;

    // The thirteen prize cells from 5+2 to 0+2, the order of their statics and of the core.
    std::array<CString*, bet::kPrizeTable.size()> PrizeCells();

    DECLARE_MESSAGE_MAP()
};
