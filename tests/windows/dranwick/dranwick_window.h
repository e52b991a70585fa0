// Dranwick's window under test: the rear banker-drag form open in the test's own thread, its
// boxes in the order (N, T, F, d, t), and the results of its opening values.
#pragma once

#include "rear_banker/rear_banker_dlg.h"
#include "tests/windows/calculator/banker_window.h"

namespace dranwick_test {

using namespace calculator_test;

constexpr int kBasicCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kBasicHitsEdit = 1017;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kBankerCountCell = 1039;

inline const BankerRow kOpeningBet{{L"5", L"2", L"0", L"0", L"0"},
                                   {L"5基+1胆+2托", L"0特+0胆+0托", L"2", L"4", L"0"}};

class DranwickWindow : public BankerWindow<CRearBankerDlg> {
  protected:
    DranwickWindow()
        : BankerWindow(
              {kBasicCountEdit, kDragCountEdit, kBasicHitsEdit, kBankerHitsEdit, kDragHitsEdit}) {}
};

}  // namespace dranwick_test
