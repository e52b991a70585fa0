#include "mixed_banker/mixed_banker_dlg.h"

#include "mixed_banker/mixed_banker_bet.h"
#include "shell/banker_form.h"

namespace {

constexpr int kFrontBankerCountEdit = 1000;
constexpr int kFrontDragCountEdit = 1001;
constexpr int kRearBankerHitsEdit = 1002;
constexpr int kRearDragHitsEdit = 1003;
constexpr int kRearBankerCountEdit = 1014;
constexpr int kRearDragCountEdit = 1015;
constexpr int kFrontBankerHitsEdit = 1016;
constexpr int kFrontDragHitsEdit = 1017;

}  // namespace

BEGIN_MESSAGE_MAP(CMixedBankerDlg, CCalculatorFrame<CMixedBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(shell::kQueryButtonId, OnQuery)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// One front banker, five front drags, the rear banker and two rear drags; drawn: the front
// banker, four front drags, the rear banker and one rear drag.
CMixedBankerDlg::CMixedBankerDlg(CWnd* parent)
    : CCalculatorFrame(parent),
      m_nFrontBankerCount(1),
      m_nFrontDragCount(5),
      m_nRearBankerCount(1),
      m_nRearDragCount(2),
      m_nFrontBankerHits(1),
      m_nFrontDragHits(4),
      m_nRearBankerHits(1),
      m_nRearDragHits(1),
      m_hIcon(shell::LoadAppIcon()) {}

void CMixedBankerDlg::DoDataExchange(CDataExchange* dx) {
    CCalculatorFrame::DoDataExchange(dx);
    ExchangeInput(dx, kFrontBankerCountEdit, m_nFrontBankerCount, bet::kMixedFrontBankerCount);
    ExchangeInput(dx, kFrontDragCountEdit, m_nFrontDragCount, bet::kMixedFrontDragCount);
    ExchangeInput(dx, kRearBankerCountEdit, m_nRearBankerCount, bet::kMixedRearBankerCount);
    ExchangeInput(dx, kRearDragCountEdit, m_nRearDragCount, bet::kMixedRearDragCount);
    ExchangeInput(dx, kFrontBankerHitsEdit, m_nFrontBankerHits, bet::kMixedFrontBankerHits);
    ExchangeInput(dx, kFrontDragHitsEdit, m_nFrontDragHits, bet::kMixedFrontDragHits);
    ExchangeInput(dx, kRearBankerHitsEdit, m_nRearBankerHits, bet::kMixedRearBankerHits);
    ExchangeInput(dx, kRearDragHitsEdit, m_nRearDragHits, bet::kMixedRearDragHits);
    ExchangeBankerResults(dx);
}

BOOL CMixedBankerDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    AddAboutEntryAndIcons();
    // The hidden rear-banker box gets the font too, like every input box.
    CreateFormFont(
        m_fontInput, 40, L"TzArial1",
        {kFrontBankerCountEdit, kFrontDragCountEdit, kRearBankerCountEdit, kRearDragCountEdit,
         kFrontBankerHitsEdit, kFrontDragHitsEdit, kRearBankerHitsEdit, kRearDragHitsEdit});
    CreateBankerResultFont();
    return TRUE;
}

void CMixedBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    ShowBankerResult(bet::QueryMixedBankerBet(
        {m_nFrontBankerCount, m_nFrontDragCount, m_nRearBankerCount, m_nRearDragCount,
         m_nFrontBankerHits, m_nFrontDragHits, m_nRearBankerHits, m_nRearDragHits}));
}
