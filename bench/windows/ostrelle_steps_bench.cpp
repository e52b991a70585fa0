// The steps of Ostrelle's start, each timed.
#include "mixed_banker/mixed_banker_dlg.h"
#include "bench/windows/start_up_steps_bench.h"

int main(int argc, char** argv) {
    return bench::RunStartUpStepsBench<CMixedBankerDlg>("Ostrelle", argc, argv);
}
