// Quorvane's query through its window against the bare computation.
#include "compound/compound_bet_dlg.h"
#include "bench/windows/query_bench.h"

int main(int argc, char** argv) {
    return bench::RunQueryBench<CCompoundBetDlg>(forms::Quorvane(), argc, argv);
}
