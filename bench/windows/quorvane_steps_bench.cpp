// The steps of Quorvane's start, each timed.
#include "compound/compound_bet_dlg.h"
#include "bench/windows/start_up_steps_bench.h"

int main(int argc, char** argv) {
    return bench::RunStartUpStepsBench<CCompoundBetDlg>("Quorvane", argc, argv);
}
