#include "front_banker/front_banker_dlg.h"

#include "afx/message_box.h"
#include "front_banker/front_banker_bet.h"

namespace {

constexpr int kBankerCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kSpecialCountEdit = 1014;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kSpecialHitsEdit = 1017;
constexpr int kQueryButton = 1032;
constexpr int kBetTypeCell = 1034;
constexpr int kHitTypeCell = 1035;
constexpr int kBetCountCell = 1036;
constexpr int kCostCell = 1037;
constexpr int kPrizeCell = 1038;

// The query button's faces and mask.
constexpr UINT kQueryNormal = 130;
constexpr UINT kQueryHover = 131;
constexpr UINT kQueryPressed = 132;
constexpr UINT kQueryMask = 133;

}  // namespace

BEGIN_MESSAGE_MAP(CFrontBankerDlg, CCalculatorFrame<CFrontBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(kQueryButton, OnQuery)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// One banker, five drags and two special numbers; drawn: the banker, four drags, both specials.
CFrontBankerDlg::CFrontBankerDlg(CWnd* parent)
    : CCalculatorFrame(parent),
      m_nBankerCount(1),
      m_nDragCount(5),
      m_nSpecialCount(2),
      m_nBankerHits(1),
      m_nSpecialHits(2),
      m_nDragHits(4),
      m_hIcon(shell::LoadAppIcon()) {}

// The drag hits' box comes last: a refusal anywhere before it leaves that member as it was.
void CFrontBankerDlg::DoDataExchange(CDataExchange* dx) {
    CCalculatorFrame::DoDataExchange(dx);
    DDX_Control(dx, kQueryButton, m_btnQuery);
    DDX_Text(dx, kBankerCountEdit, m_nBankerCount);
    DDV_MinMaxUInt(dx, m_nBankerCount, bet::kFrontBankerCount.min, bet::kFrontBankerCount.max);
    DDX_Text(dx, kDragCountEdit, m_nDragCount);
    DDV_MinMaxUInt(dx, m_nDragCount, bet::kFrontDragCount.min, bet::kFrontDragCount.max);
    DDX_Text(dx, kSpecialCountEdit, m_nSpecialCount);
    DDV_MinMaxUInt(dx, m_nSpecialCount, bet::kFrontSpecialCount.min, bet::kFrontSpecialCount.max);
    DDX_Text(dx, kBankerHitsEdit, m_nBankerHits);
    DDV_MinMaxUInt(dx, m_nBankerHits, bet::kFrontBankerHits.min, bet::kFrontBankerHits.max);
    DDX_Text(dx, kSpecialHitsEdit, m_nSpecialHits);
    DDV_MinMaxUInt(dx, m_nSpecialHits, bet::kFrontSpecialHits.min, bet::kFrontSpecialHits.max);
    DDX_Text(dx, kBetTypeCell, m_strBetType);
    DDX_Text(dx, kHitTypeCell, m_strHitType);
    DDX_Text(dx, kBetCountCell, m_strBetCount);
    DDX_Text(dx, kCostCell, m_strCost);
    DDX_Text(dx, kPrizeCell, m_strPrize);
    DDX_Text(dx, kDragHitsEdit, m_nDragHits);
    DDV_MinMaxUInt(dx, m_nDragHits, bet::kFrontDragHits.min, bet::kFrontDragHits.max);
}

BOOL CFrontBankerDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    // Natural size with a mask: the button takes the mask's 74 x 24 pixels at its corner.
    m_btnQuery.LoadBitmaps(kQueryNormal, kQueryPressed, kQueryHover, kQueryNormal, 0, kQueryMask, 0,
                           0, 0);
    AddAboutEntryAndIcons();
    CreateFormFont(m_fontInput, 40, L"TzArial1",
                   {kBankerCountEdit, kDragCountEdit, kSpecialCountEdit, kBankerHitsEdit,
                    kDragHitsEdit, kSpecialHitsEdit});
    CreateFormFont(m_fontResult, 40, L"TzArial2",
                   {kBetTypeCell, kHitTypeCell, kBetCountCell, kCostCell, kPrizeCell});
    return TRUE;
}

void CFrontBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    const bet::BankerBetResult result =
        bet::QueryFrontBankerBet({m_nBankerCount, m_nDragCount, m_nSpecialCount, m_nBankerHits,
                                  m_nDragHits, m_nSpecialHits});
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
