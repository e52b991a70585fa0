// Ostrelle's window under the soak: the mixed banker-drag form.
#include "mixed_banker/mixed_banker_dlg.h"
#include "tests/windows/soak/soak_window.h"

namespace soak_test {
namespace {

class OstrelleSoak : public SoakWindow<CMixedBankerDlg> {
  protected:
    OstrelleSoak() : SoakWindow(forms::Ostrelle()) {}
};

TEST_F(OstrelleSoak, RandomQueriesShowWhatTheCoreComputesAndLeaveNothingBehind) {
    SoakQueries();
}

TEST_F(OstrelleSoak, AboutBoxOpeningsLeaveNothingBehind) {
    SoakAboutBox();
}

TEST_F(OstrelleSoak, MinimiseRestoreCyclesLeaveNothingBehind) {
    SoakMinimise();
}

}  // namespace
}  // namespace soak_test
