// CCalculatorFrame: what the four calculator dialogs share on top of CDialog (background
// picture brush, About entry of the system menu, icons, painting while minimised, control
// colours, Enter as a query), the helpers their OnInitDialog, exchange and query run, and the
// end of the banker-drag forms' query.
#pragma once

#include "afx/data_exchange.h"
#include "afx/dc.h"
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/string.h"
#include "afx/window.h"
#include "arith/banker_bet_result.h"
#include "arith/combination.h"
#include "arith/input_field.h"
#include "shell/about_dlg.h"
#include "shell/banker_form.h"
#include "shell/resource_ids.h"
#include "shell/result_cell.h"
#include "shell/smaller_fonts.h"
#include "shell/start_up_steps.h"
#include "shell/static_backgrounds.h"

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace shell {

// Icon 128 of the program. The handle is shared with the system and never destroyed.
HICON LoadAppIcon();
// Picture 129 as the program file holds it, a packed DIB; null when the program has none.
const BITMAPINFOHEADER* BackgroundPicture();
// The pattern brush made from picture 129; the brush holds its own copy of the picture.
void CreateBackgroundBrush(CBrush& brush);
// A separator and the About entry (string 101, command kAboutCommand) at the end of the
// system menu; nothing when there is no system menu or the string is empty.
void AppendAboutEntry(const CWnd& dialog);
// The window of control `id` of `dialog`. A template that lacks it is a fault of the program:
// a debug build says so in the debugger's output; either build then leaves the control out.
CWnd* FormControl(const CWnd& dialog, int id);
// The form's fonts differ only in face and height. Each control of `controls` gets the font,
// in order, and redraws with it.
void CreateFormFont(const CWnd& dialog, CFont& font, int height, LPCTSTR face,
                    std::initializer_list<int> controls);
// The result fields `ids` that show their texts whole: `smaller` takes the heights below
// `font`, which the fields carry already, and cells[i] takes over field ids[i].
void BindResultCells(const CWnd& dialog, std::span<CResultCell> cells,
                     std::initializer_list<int> ids, const CFont& font, CSmallerFonts& smaller);
// The same with `smaller` made from `font` already.
void SubclassResultCells(const CWnd& dialog, std::span<CResultCell> cells,
                         std::initializer_list<int> ids, const CFont& font, CSmallerFonts& smaller);
// Shifts the DC's brush origin so that a pattern brush painted into `control` lines up with the
// same brush painted into `dialog`'s client area.
void AlignBrushWithDialog(CDC& dc, const CWnd& dialog, const CWnd& control);
// The paint of a minimised dialog: the background behind the icon erased, the icon centred.
void PaintMinimized(CWnd& dialog, HICON icon);
// The query's own message (UTF-8) in a box with one OK button; nothing when it is empty.
void ShowDueMessage(std::string_view message);

}  // namespace shell

// Dialog is the calculator dialog deriving from this frame; the frame uses its members
// m_brushBackground and m_hIcon and its query handler OnQuery (and, in the helpers a dialog
// calls, m_btnQuery, m_fontResult, m_smallerResultFonts, m_resultCells and the banker-drag result
// texts), so that each dialog keeps its members in its own declaration order. The dialog's
// message map binds the handlers below.
template <class Dialog>
class CCalculatorFrame : public CDialog {
  public:
    static int32_t Combination(int32_t n, int32_t k) { return ::Combination(n, k); }

  protected:
    explicit CCalculatorFrame(CWnd* parent) : CDialog(shell::kCalculatorDialogId, parent) {}

    // The template's windows are there; the first exchange shows the members.
    BOOL OnInitDialog() override {
        shell::StartUpSteps::Ended(shell::StartUpStep::kTemplate);
        const BOOL result = CDialog::OnInitDialog();
        shell::StartUpSteps::Ended(shell::StartUpStep::kExchange);
        return result;
    }

    // Steps of the dialog's OnInitDialog.
    void CreateBackgroundBrush() {
        shell::CreateBackgroundBrush(Self().m_brushBackground);
        m_staticBackgrounds.Create(*this, shell::BackgroundPicture());
        shell::StartUpSteps::Ended(shell::StartUpStep::kBackground);
    }
    void AddAboutEntryAndIcons() {
        shell::AppendAboutEntry(*this);
        SetIcon(Self().m_hIcon, TRUE);
        SetIcon(Self().m_hIcon, FALSE);
        shell::StartUpSteps::Ended(shell::StartUpStep::kIcons);
    }
    // Natural size with a mask: the button takes the mask's 74 x 24 pixels at its corner.
    void LoadQueryButtonPictures(const shell::QueryButtonPictures& pictures) {
        Self().m_btnQuery.LoadBitmaps(pictures.normal, pictures.pressed, pictures.hover,
                                      pictures.normal, 0, pictures.mask, 0, 0, 0);
        shell::StartUpSteps::Ended(shell::StartUpStep::kRegion);
    }
    void CreateFormFont(CFont& font, int height, LPCTSTR face,
                        std::initializer_list<int> controls) {
        shell::CreateFormFont(*this, font, height, face, controls);
        shell::StartUpSteps::Ended(shell::StartUpStep::kFonts);
    }
    // A font of result fields, which show their texts whole in it or in a smaller height.
    void CreateResultFont(CFont& font, CSmallerFonts& smaller, std::span<CResultCell> cells,
                          int height, LPCTSTR face, std::initializer_list<int> ids) {
        CreateFormFont(font, height, face, ids);
        smaller.Create(font);
        shell::StartUpSteps::Ended(shell::StartUpStep::kSmallerFonts);
        shell::SubclassResultCells(*this, cells, ids, font, smaller);
        shell::StartUpSteps::Ended(shell::StartUpStep::kResultCells);
    }
    // The banker-drag forms' result font, the same on all three, on their five result cells.
    void CreateBankerResultFont() {
        Dialog& self = Self();
        CreateResultFont(self.m_fontResult, self.m_smallerResultFonts, self.m_resultCells, 40,
                         L"TzArial2",
                         {shell::kBetTypeCell, shell::kHitTypeCell, shell::kBetCountCell,
                          shell::kCostCell, shell::kPrizeCell});
    }

    // One input box of the exchange: read into `value`, then held to `field`'s range.
    static void ExchangeInput(CDataExchange* dx, int id, UINT& value,
                              const bet::InputField& field) {
        DDX_Text(dx, id, value);
        DDV_MinMaxUInt(dx, value, field.min, field.max);
    }
    // The banker-drag forms' five result cells, at the place of the exchange that calls this.
    void ExchangeBankerResults(CDataExchange* dx) {
        Dialog& self = Self();
        DDX_Text(dx, shell::kBetTypeCell, self.m_strBetType);
        DDX_Text(dx, shell::kHitTypeCell, self.m_strHitType);
        DDX_Text(dx, shell::kBetCountCell, self.m_strBetCount);
        DDX_Text(dx, shell::kCostCell, self.m_strCost);
        DDX_Text(dx, shell::kPrizeCell, self.m_strPrize);
    }
    // The end of a banker-drag query that the exchange let through. The message comes before
    // anything is pushed, so the previous results stay on screen meanwhile; a failed check
    // leaves the five texts as they were, the cap blanks them.
    void ShowBankerResult(const bet::BankerBetResult& result) {
        shell::ShowDueMessage(result.message);
        if (result.outcome == bet::QueryOutcome::kComputed ||
            result.outcome == bet::QueryOutcome::kOverCap) {
            Dialog& self = Self();
            self.m_strBetType = CString::FromUtf8(result.texts.betType);
            self.m_strHitType = CString::FromUtf8(result.texts.hitType);
            self.m_strBetCount = CString::FromUtf8(result.texts.betCount);
            self.m_strCost = CString::FromUtf8(result.texts.cost);
            self.m_strPrize = CString::FromUtf8(result.texts.prize);
        }
        UpdateData(FALSE);
    }

    void OnSysCommand(UINT command, LPARAM lParam) {
        if ((command & 0xFFF0) == shell::kAboutCommand) {
            CAboutDlg about;
            about.DoModal();
        } else {
            CDialog::OnSysCommand(command, lParam);
        }
    }

    void OnPaint() {
        if (IsIconic()) {
            shell::PaintMinimized(*this, Self().m_hIcon);
        } else {
            CDialog::OnPaint();
        }
    }

    HCURSOR OnQueryDragIcon() { return Self().m_hIcon; }

    // Statics are drawn transparently over the part of the picture that lies under each: its
    // own cut of the picture from its client origin, or the picture brush with the pattern
    // shifted to match (left at its default, the pattern would start again at every static's
    // own corner and put pieces of the title behind the results); the dialog's client area
    // shows the picture from its origin; edit boxes and everything else keep the platform's
    // colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
        const HBRUSH platformBrush = CDialog::OnCtlColor(dc, wnd, ctlColor);
        const auto background = static_cast<HBRUSH>(Self().m_brushBackground);
        if (ctlColor == CTLCOLOR_STATIC) {
            dc->SetBkMode(TRANSPARENT);
            if (wnd == nullptr) {
                return background;
            }
            if (const CBrush* cut = m_staticBackgrounds.For(wnd->m_hWnd)) {
                ::SetBrushOrgEx(dc->GetSafeHdc(), 0, 0, nullptr);
                return static_cast<HBRUSH>(*cut);
            }
            shell::AlignBrushWithDialog(*dc, *this, *wnd);
            return background;
        }
        if (ctlColor == CTLCOLOR_DLG && wnd != nullptr && wnd->m_hWnd == m_hWnd) {
            return background;
        }
        return platformBrush;
    }

    // Enter in an input box reaches the dialog as IDOK once the query button is owner-drawn
    // (it is then no default push button): a player who presses it wants the query, not the
    // end of the program. Esc and the close box still end the dialog through IDCANCEL. A form
    // whose query button stays a plain default push button (it has no m_btnQuery) gets Enter
    // as that button's click, and its OK command is the plain dialog's.
    void OnOK() override {
        if constexpr (requires { &Dialog::m_btnQuery; }) {
            Self().OnQuery();
        } else {
            CDialog::OnOK();
        }
    }

  private:
    Dialog& Self() { return static_cast<Dialog&>(*this); }

    shell::CStaticBackgrounds m_staticBackgrounds;
};
