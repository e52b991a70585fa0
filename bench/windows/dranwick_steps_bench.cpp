// The steps of Dranwick's start, each timed.
#include "rear_banker/rear_banker_dlg.h"
#include "bench/windows/start_up_steps_bench.h"

int main(int argc, char** argv) {
    return bench::RunStartUpStepsBench<CRearBankerDlg>("Dranwick", argc, argv);
}
