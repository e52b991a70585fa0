// Velmarin's window under test: the front banker-drag form open in the test's own thread, its
// boxes in the order (D, T, M, Dh, Th, Mh), and the results of its opening values.
#pragma once

#include "front_banker/front_banker_dlg.h"
#include "tests/windows/calculator/banker_window.h"

namespace velmarin_test {

using namespace calculator_test;

constexpr int kBankerCountEdit = 1000;
constexpr int kDragCountEdit = 1001;
constexpr int kSpecialCountEdit = 1014;
constexpr int kBankerHitsEdit = 1015;
constexpr int kDragHitsEdit = 1016;
constexpr int kSpecialHitsEdit = 1017;

inline const BankerRow kOpeningBet{{L"1", L"5", L"2", L"1", L"4", L"2"},
                                   {L"1胆+5托+2特", L"1胆+4托+2特", L"5", L"10", L"a+12000"}};

class VelmarinWindow : public BankerWindow<CFrontBankerDlg> {
  protected:
    VelmarinWindow()
        : BankerWindow({kBankerCountEdit, kDragCountEdit, kSpecialCountEdit, kBankerHitsEdit,
                        kDragHitsEdit, kSpecialHitsEdit}) {}
};

}  // namespace velmarin_test
