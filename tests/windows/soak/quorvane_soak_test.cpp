// Quorvane's window under the soak: the compound-bet form.
#include "compound/compound_bet_dlg.h"
#include "tests/windows/soak/soak_window.h"

namespace soak_test {
namespace {

class QuorvaneSoak : public SoakWindow<CCompoundBetDlg> {
  protected:
    QuorvaneSoak() : SoakWindow(forms::Quorvane()) {}
};

TEST_F(QuorvaneSoak, RandomQueriesShowWhatTheCoreComputesAndLeaveNothingBehind) {
    SoakQueries();
}

TEST_F(QuorvaneSoak, AboutBoxOpeningsLeaveNothingBehind) {
    SoakAboutBox();
}

TEST_F(QuorvaneSoak, MinimiseRestoreCyclesLeaveNothingBehind) {
    SoakMinimise();
}

}  // namespace
}  // namespace soak_test
