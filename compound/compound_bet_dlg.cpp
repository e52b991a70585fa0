/*
 * Carries the two counts from the edit boxes to QueryCompoundBet and its texts back to the window.
 * DoDataExchange ties members to controls for both directions: OnQuery reads with
 * UpdateData(TRUE), replaces the members from the result, and shows them with UpdateData(FALSE).
 * The control ids must match the dialog's resource, and the prize cells must keep the order of
 * kPrizeTable.
 */
#include "compound/compound_bet_dlg.h"

#include "compound/compound_bet.h"

namespace {

constexpr int kBasicCountEdit = 1000;
constexpr int kSpecialCountEdit = 1001;
constexpr int kBasicCountCell = 1034;
constexpr int kSpecialCountCell = 1035;
constexpr int kCostCell = 1036;
constexpr int kBetCountCell = 1037;
constexpr int kFirstPrizeCell = 1038;  // 5+2; the other twelve follow in id order

constexpr shell::QueryButtonPictures kQueryPictures{131, 132, 133, 134};

}  // namespace

BEGIN_MESSAGE_MAP(CCompoundBetDlg, CCalculatorFrame<CCompoundBetDlg>)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(shell::kQueryButtonId, OnQuery)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCompoundBetDlg::CCompoundBetDlg(CWnd* parent)
    : CCalculatorFrame(parent),
      m_nBasicCount(bet::kCompoundDefaultBasicCount),
      m_nSpecialCount(bet::kCompoundDefaultSpecialCount),
      m_hIcon(shell::LoadAppIcon()) {}

// Binds each member to its place in kPrizeTable. DoDataExchange and OnQuery both walk this array,
// so a swapped pair would show a prize in the wrong cell.
std::array<CString*, bet::kPrizeTable.size()> CCompoundBetDlg::PrizeCells() {
    return {&m_strPrize52, &m_strPrize51, &m_strPrize50, &m_strPrize42, &m_strPrize41,
            &m_strPrize40, &m_strPrize32, &m_strPrize31, &m_strPrize30, &m_strPrize22,
            &m_strPrize21, &m_strPrize12, &m_strPrize02};
}

void CCompoundBetDlg::DoDataExchange(CDataExchange* dx) {
    CCalculatorFrame::DoDataExchange(dx);
    DDX_Control(dx, shell::kQueryButtonId, m_btnQuery);
    ExchangeInput(dx, kBasicCountEdit, m_nBasicCount, bet::kCompoundBasicCount);
    ExchangeInput(dx, kSpecialCountEdit, m_nSpecialCount, bet::kCompoundSpecialCount);
    DDX_Text(dx, kBasicCountCell, m_strBasicCount);
    DDX_Text(dx, kSpecialCountCell, m_strSpecialCount);
    DDX_Text(dx, kBetCountCell, m_strBetCount);
    DDX_Text(dx, kCostCell, m_strCost);
    // The ids are counted up from 1038 to 1050, one for each prize cell, so the statics must keep
    // consecutive ids in this order.
    int id = kFirstPrizeCell;
    for (CString* cell : PrizeCells()) {
        DDX_Text(dx, id++, *cell);
    }
}

BOOL CCompoundBetDlg::OnInitDialog() {
    CCalculatorFrame::OnInitDialog();
    CreateBackgroundBrush();
    LoadQueryButtonPictures(kQueryPictures);
    AddAboutEntryAndIcons();
    CreateFormFont(m_fontInput, 50, L"TzArial1", {kBasicCountEdit, kSpecialCountEdit});
    CreateResultFont(m_fontResult, m_smallerResultFonts, m_resultCells, 40, L"TzArial2",
                     {kBasicCountCell, kSpecialCountCell, kBetCountCell, kCostCell});
    // The ids written out here are the ones DoDataExchange reaches by counting from
    // kFirstPrizeCell; a change to one must be made in the other.
    CreateResultFont(
        m_fontPrize, m_smallerPrizeFonts, m_prizeCells, 16, L"TzArial3",
        {1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050});
    return TRUE;
}

void CCompoundBetDlg::OnQuery() {
    // A refused box has shown its message already; the core then computes with the counts
    // kept from the last query, or resets them when the refused value is out of range.
    UpdateData(TRUE);
    // No rules are passed, so the window prices with the default PrizeRules.
    const bet::CompoundResult result = bet::QueryCompoundBet(m_nBasicCount, m_nSpecialCount);
    // The over-cap message, shown before anything is pushed, so the previous results stay on
    // screen meanwhile.
    shell::ShowDueMessage(result.message);
    // The counts are written back because a reset changes them: an entry out of range returns as 5
    // and 2, while an over-cap query returns the counts it was given.
    m_nBasicCount = result.basicCount;
    m_nSpecialCount = result.specialCount;
    m_strBasicCount = CString::FromUtf8(result.texts.basicCount);
    m_strSpecialCount = CString::FromUtf8(result.texts.specialCount);
    m_strBetCount = CString::FromUtf8(result.texts.betCount);
    m_strCost = CString::FromUtf8(result.texts.cost);
    const auto cells = PrizeCells();
    // The texts are replaced after a reset or an over-cap query too; they are empty then, so the
    // old results are cleared by the update below.
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        *cells[cell] = CString::FromUtf8(result.texts.prizes[cell]);
    }
    UpdateData(FALSE);
}
