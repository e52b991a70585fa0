#include "rear_banker/rear_banker_dlg.h"

#include "rear_banker/rear_banker_bet.h"
#include "shell/banker_form.h"

namespace {

constexpr int kBasicCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kBasicHitsEdit = 1017;
constexpr int kBankerCountCell = 1039;

}  // namespace

BEGIN_MESSAGE_MAP(CRearBankerDlg, CCalculatorFrame<CRearBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(shell::kQueryButtonId, OnQuery)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// Five basic numbers and two special drags; nothing drawn.
CRearBankerDlg::CRearBankerDlg(CWnd* parent)
    : CCalculatorFrame(parent),
      m_nBankerHits(0),
      m_nBasicHits(0),
      m_nDragHits(0),
      m_nBasicCount(5),
      m_nDragCount(2),
      m_strBankerCount(L"1"),
      m_hIcon(shell::LoadAppIcon()) {}

// The hits come before the counts: a refused hit is reported before a refused count.
void CRearBankerDlg::DoDataExchange(CDataExchange* dx) {
    CCalculatorFrame::DoDataExchange(dx);
    DDX_Control(dx, shell::kQueryButtonId, m_btnQuery);
    ExchangeInput(dx, kBankerHitsEdit, m_nBankerHits, bet::kRearBankerHits);
    ExchangeInput(dx, kBasicHitsEdit, m_nBasicHits, bet::kRearBasicHits);
    ExchangeBankerResults(dx);
    ExchangeInput(dx, kDragHitsEdit, m_nDragHits, bet::kRearDragHits);
    ExchangeInput(dx, kBasicCountEdit, m_nBasicCount, bet::kRearBasicCount);
    ExchangeInput(dx, kDragCountEdit, m_nDragCount, bet::kRearDragCount);
    DDX_Text(dx, kBankerCountCell, m_strBankerCount);
}

BOOL CRearBankerDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    LoadQueryButtonPictures(shell::kBankerQueryPictures);
    AddAboutEntryAndIcons();
    CreateFormFont(m_fontInput, 40, L"TzArial1",
                   {kBasicCountEdit, kDragCountEdit, kBankerCountCell, kBankerHitsEdit,
                    kDragHitsEdit, kBasicHitsEdit});
    CreateBankerResultFont();
    return TRUE;
}

void CRearBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    ShowBankerResult(bet::QueryRearBankerBet(
        {m_nBasicCount, m_nDragCount, m_nBasicHits, m_nBankerHits, m_nDragHits}));
}
