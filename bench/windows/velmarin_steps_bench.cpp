// The steps of Velmarin's start, each timed.
#include "front_banker/front_banker_dlg.h"
#include "bench/windows/start_up_steps_bench.h"

int main(int argc, char** argv) {
    return bench::RunStartUpStepsBench<CFrontBankerDlg>("Velmarin", argc, argv);
}
