// Quorvane's window under test: the compound-bet form open in the test's own thread, its two
// count boxes and its seventeen result fields.
#pragma once

#include "compound/compound_bet_dlg.h"
#include "tests/windows/calculator/calculator_window.h"

#include <windows.h>

#include <array>
#include <string>

namespace quorvane_test {

using namespace calculator_test;

constexpr int kBasicEdit = 1000;
constexpr int kSpecialEdit = 1001;

// The seventeen result fields in member order: bet type N and M, single bets, cost, then the
// prize cells 5+2 ... 0+2.
constexpr std::array<int, 17> kResultFields{1034, 1035, 1037, 1036, 1038, 1039, 1040, 1041, 1042,
                                            1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050};

using Results = std::array<std::wstring, 17>;

inline Results ReadResults(HWND dialog) {
    return ItemTexts(dialog, kResultFields);
}

inline const Results kBlank{};

class QuorvaneWindow : public CalculatorWindow<CCompoundBetDlg> {
  protected:
    void Query(const std::wstring& basic, const std::wstring& special) const {
        Type(kBasicEdit, basic);
        Type(kSpecialEdit, special);
        ClickQuery();
    }
    Results Shown() const { return ReadResults(m_dialog); }
};

}  // namespace quorvane_test
