// Ostrelle's window under test: the mixed banker-drag form open in the test's own thread, its
// boxes in the order (FB, FD, RD, FBh, FDh, RBh, RDh), and the results of its opening values.
#pragma once

#include "mixed_banker/mixed_banker_dlg.h"
#include "tests/windows/calculator/banker_window.h"

namespace ostrelle_test {

using namespace calculator_test;

constexpr int kFrontBankerCountEdit = 1000;
constexpr int kFrontDragCountEdit = 1001;
constexpr int kRearDragCountEdit = 1015;
constexpr int kFrontBankerHitsEdit = 1016;
constexpr int kFrontDragHitsEdit = 1017;
constexpr int kRearBankerHitsEdit = 1002;
constexpr int kRearDragHitsEdit = 1003;
// Hidden and read-only: the one rear banker.
constexpr int kRearBankerCountEdit = 1014;

inline const BankerRow kOpeningBet{
    {L"1", L"5", L"2", L"1", L"4", L"1", L"1"},
    {L"1前胆+5前托+1后胆+2后托", L"1前胆+4前托+1后胆+1后托", L"10", L"20", L"a+b+14000"}};

class OstrelleWindow : public BankerWindow<CMixedBankerDlg> {
  protected:
    OstrelleWindow()
        : BankerWindow({kFrontBankerCountEdit, kFrontDragCountEdit, kRearDragCountEdit,
                        kFrontBankerHitsEdit, kFrontDragHitsEdit, kRearBankerHitsEdit,
                        kRearDragHitsEdit}) {}
};

}  // namespace ostrelle_test
