#include "front_banker/front_banker_dlg.h"

#include "front_banker/front_banker_bet.h"
#include "shell/banker_form.h"

namespace {

constexpr int kBankerCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kSpecialCountEdit = 1014;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kSpecialHitsEdit = 1017;

}  // namespace

BEGIN_MESSAGE_MAP(CFrontBankerDlg, CCalculatorFrame<CFrontBankerDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(shell::kQueryButtonId, OnQuery)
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
    DDX_Control(dx, shell::kQueryButtonId, m_btnQuery);
    ExchangeInput(dx, kBankerCountEdit, m_nBankerCount, bet::kFrontBankerCount);
    ExchangeInput(dx, kDragCountEdit, m_nDragCount, bet::kFrontDragCount);
    ExchangeInput(dx, kSpecialCountEdit, m_nSpecialCount, bet::kFrontSpecialCount);
    ExchangeInput(dx, kBankerHitsEdit, m_nBankerHits, bet::kFrontBankerHits);
    ExchangeInput(dx, kSpecialHitsEdit, m_nSpecialHits, bet::kFrontSpecialHits);
    ExchangeBankerResults(dx);
    ExchangeInput(dx, kDragHitsEdit, m_nDragHits, bet::kFrontDragHits);
}

BOOL CFrontBankerDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    LoadQueryButtonPictures(shell::kBankerQueryPictures);
    AddAboutEntryAndIcons();
    CreateFormFont(m_fontInput, 40, L"TzArial1",
                   {kBankerCountEdit, kDragCountEdit, kSpecialCountEdit, kBankerHitsEdit,
                    kDragHitsEdit, kSpecialHitsEdit});
    CreateBankerResultFont();
    return TRUE;
}

void CFrontBankerDlg::OnQuery() {
    // A refused box has shown its message and holds the focus with the typed text selected,
    // for the player to correct; nothing is computed from it and every field stays as it is.
    if (!UpdateData(TRUE)) {
        return;
    }
    ShowBankerResult(bet::QueryFrontBankerBet({m_nBankerCount, m_nDragCount, m_nSpecialCount,
                                               m_nBankerHits, m_nDragHits, m_nSpecialHits}));
}
