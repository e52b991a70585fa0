#include "mixed_banker/mixed_banker_dlg.h"

#include "afx/message_box.h"
#include "mixed_banker/mixed_banker_bet.h"

namespace {

constexpr int kFrontBankerCountEdit = 1000;
constexpr int kFrontDragCountEdit = 1001;
constexpr int kRearBankerHitsEdit = 1002;
constexpr int kRearDragHitsEdit = 1003;
constexpr int kRearBankerCountEdit = 1014;
constexpr int kRearDragCountEdit = 1015;
constexpr int kFrontBankerHitsEdit = 1016;
constexpr int kFrontDragHitsEdit = 1017;
constexpr int kQueryButton = 1032;
constexpr int kBetTypeCell = 1034;
constexpr int kHitTypeCell = 1035;
constexpr int kBetCountCell = 1036;
constexpr int kCostCell = 1037;
constexpr int kPrizeCell = 1038;

}  // namespace

BEGIN_MESSAGE_MAP(CMixedBankerDlg, CCalculatorFrame<CMixedBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(kQueryButton, OnQuery)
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
    DDX_Text(dx, kFrontBankerCountEdit, m_nFrontBankerCount);
    DDV_MinMaxUInt(dx, m_nFrontBankerCount, bet::kMixedFrontBankerCount.min,
                   bet::kMixedFrontBankerCount.max);
    DDX_Text(dx, kFrontDragCountEdit, m_nFrontDragCount);
    DDV_MinMaxUInt(dx, m_nFrontDragCount, bet::kMixedFrontDragCount.min,
                   bet::kMixedFrontDragCount.max);
    DDX_Text(dx, kRearBankerCountEdit, m_nRearBankerCount);
    DDV_MinMaxUInt(dx, m_nRearBankerCount, bet::kMixedRearBankerCount.min,
                   bet::kMixedRearBankerCount.max);
    DDX_Text(dx, kRearDragCountEdit, m_nRearDragCount);
    DDV_MinMaxUInt(dx, m_nRearDragCount, bet::kMixedRearDragCount.min,
                   bet::kMixedRearDragCount.max);
    DDX_Text(dx, kFrontBankerHitsEdit, m_nFrontBankerHits);
    DDV_MinMaxUInt(dx, m_nFrontBankerHits, bet::kMixedFrontBankerHits.min,
                   bet::kMixedFrontBankerHits.max);
    DDX_Text(dx, kFrontDragHitsEdit, m_nFrontDragHits);
    DDV_MinMaxUInt(dx, m_nFrontDragHits, bet::kMixedFrontDragHits.min,
                   bet::kMixedFrontDragHits.max);
    DDX_Text(dx, kRearBankerHitsEdit, m_nRearBankerHits);
    DDV_MinMaxUInt(dx, m_nRearBankerHits, bet::kMixedRearBankerHits.min,
                   bet::kMixedRearBankerHits.max);
    DDX_Text(dx, kRearDragHitsEdit, m_nRearDragHits);
    DDV_MinMaxUInt(dx, m_nRearDragHits, bet::kMixedRearDragHits.min, bet::kMixedRearDragHits.max);
    DDX_Text(dx, kBetTypeCell, m_strBetType);
    DDX_Text(dx, kHitTypeCell, m_strHitType);
    DDX_Text(dx, kBetCountCell, m_strBetCount);
    DDX_Text(dx, kCostCell, m_strCost);
    DDX_Text(dx, kPrizeCell, m_strPrize);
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
    CreateFormFont(m_fontResult, 40, L"TzArial2",
                   {kBetTypeCell, kHitTypeCell, kBetCountCell, kCostCell, kPrizeCell});
    return TRUE;
}

void CMixedBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    const bet::BankerBetResult result = bet::QueryMixedBankerBet(
        {m_nFrontBankerCount, m_nFrontDragCount, m_nRearBankerCount, m_nRearDragCount,
         m_nFrontBankerHits, m_nFrontDragHits, m_nRearBankerHits, m_nRearDragHits});
    if (!result.message.empty()) {
        // Shown before anything is pushed, so the previous results stay on screen meanwhile.
        AfxMessageBox(CString::FromUtf8(result.message), MB_OK);
    }
    if (result.outcome == bet::QueryOutcome::kComputed ||
        result.outcome == bet::QueryOutcome::kOverCap) {
        m_strBetType = CString::FromUtf8(result.texts.betType);
        m_strHitType = CString::FromUtf8(result.texts.hitType);
        m_strBetCount = CString::FromUtf8(result.texts.betCount);
        m_strCost = CString::FromUtf8(result.texts.cost);
        m_strPrize = CString::FromUtf8(result.texts.prize);
    }
    UpdateData(FALSE);
}
