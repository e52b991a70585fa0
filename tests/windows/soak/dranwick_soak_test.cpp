// Dranwick's window under the soak: the rear banker-drag form.
#include "rear_banker/rear_banker_dlg.h"
#include "tests/windows/soak/soak_window.h"

namespace soak_test {
namespace {

class DranwickSoak : public SoakWindow<CRearBankerDlg> {
  protected:
    DranwickSoak() : SoakWindow(forms::Dranwick()) {}
};

TEST_F(DranwickSoak, RandomQueriesShowWhatTheCoreComputesAndLeaveNothingBehind) {
    SoakQueries();
}

TEST_F(DranwickSoak, AboutBoxOpeningsLeaveNothingBehind) {
    SoakAboutBox();
}

TEST_F(DranwickSoak, MinimiseRestoreCyclesLeaveNothingBehind) {
    SoakMinimise();
}

}  // namespace
}  // namespace soak_test
