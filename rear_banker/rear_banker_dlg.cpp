#include "rear_banker/rear_banker_dlg.h"

#include "afx/message_box.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

constexpr int kBasicCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kBasicHitsEdit = 1017;
constexpr int kQueryButton = 1032;
constexpr int kBetTypeCell = 1034;
constexpr int kHitTypeCell = 1035;
constexpr int kBetCountCell = 1036;
constexpr int kCostCell = 1037;
constexpr int kPrizeCell = 1038;
constexpr int kBankerCountCell = 1039;

// The query button's faces and mask.
constexpr UINT kQueryNormal = 130;
constexpr UINT kQueryHover = 131;
constexpr UINT kQueryPressed = 132;
constexpr UINT kQueryMask = 133;

}  // namespace

BEGIN_MESSAGE_MAP(CRearBankerDlg, CCalculatorFrame<CRearBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(kQueryButton, OnQuery)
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
    DDX_Control(dx, kQueryButton, m_btnQuery);
    DDX_Text(dx, kBankerHitsEdit, m_nBankerHits);
    DDV_MinMaxUInt(dx, m_nBankerHits, bet::kRearBankerHits.min, bet::kRearBankerHits.max);
    DDX_Text(dx, kBasicHitsEdit, m_nBasicHits);
    DDV_MinMaxUInt(dx, m_nBasicHits, bet::kRearBasicHits.min, bet::kRearBasicHits.max);
    DDX_Text(dx, kBetTypeCell, m_strBetType);
    DDX_Text(dx, kHitTypeCell, m_strHitType);
    DDX_Text(dx, kBetCountCell, m_strBetCount);
    DDX_Text(dx, kCostCell, m_strCost);
    DDX_Text(dx, kPrizeCell, m_strPrize);
    DDX_Text(dx, kDragHitsEdit, m_nDragHits);
    DDV_MinMaxUInt(dx, m_nDragHits, bet::kRearDragHits.min, bet::kRearDragHits.max);
    DDX_Text(dx, kBasicCountEdit, m_nBasicCount);
    DDV_MinMaxUInt(dx, m_nBasicCount, bet::kRearBasicCount.min, bet::kRearBasicCount.max);
    DDX_Text(dx, kDragCountEdit, m_nDragCount);
    DDV_MinMaxUInt(dx, m_nDragCount, bet::kRearDragCount.min, bet::kRearDragCount.max);
    DDX_Text(dx, kBankerCountCell, m_strBankerCount);
}

BOOL CRearBankerDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    // Natural size with a mask: the button takes the mask's 74 x 24 pixels at its corner.
    m_btnQuery.LoadBitmaps(kQueryNormal, kQueryPressed, kQueryHover, kQueryNormal, 0, kQueryMask, 0,
                           0, 0);
    AddAboutEntryAndIcons();
    CreateFormFont(m_fontInput, 40, L"TzArial1",
                   {kBasicCountEdit, kDragCountEdit, kBankerCountCell, kBankerHitsEdit,
                    kDragHitsEdit, kBasicHitsEdit});
    CreateFormFont(m_fontResult, 40, L"TzArial2",
                   {kBetTypeCell, kHitTypeCell, kBetCountCell, kCostCell, kPrizeCell});
    return TRUE;
}

void CRearBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    const bet::BankerBetResult result = bet::QueryRearBankerBet(
        {m_nBasicCount, m_nDragCount, m_nBasicHits, m_nBankerHits, m_nDragHits});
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
