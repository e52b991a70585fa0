// Velmarin's window under the soak: the front banker-drag form.
#include "front_banker/front_banker_dlg.h"
#include "tests/windows/soak/soak_window.h"

namespace soak_test {
namespace {

class VelmarinSoak : public SoakWindow<CFrontBankerDlg> {
  protected:
    VelmarinSoak() : SoakWindow(forms::Velmarin()) {}
};

TEST_F(VelmarinSoak, RandomQueriesShowWhatTheCoreComputesAndLeaveNothingBehind) {
    SoakQueries();
}

TEST_F(VelmarinSoak, AboutBoxOpeningsLeaveNothingBehind) {
    SoakAboutBox();
}

TEST_F(VelmarinSoak, MinimiseRestoreCyclesLeaveNothingBehind) {
    SoakMinimise();
}

}  // namespace
}  // namespace soak_test
