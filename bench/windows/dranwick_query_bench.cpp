// Dranwick's query through its window against the bare computation.
#include "rear_banker/rear_banker_dlg.h"
#include "bench/windows/query_bench.h"

int main(int argc, char** argv) {
    return bench::RunQueryBench<CRearBankerDlg>(forms::Dranwick(), argc, argv);
}
