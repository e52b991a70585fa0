// Ostrelle's query through its window against the bare computation.
#include "mixed_banker/mixed_banker_dlg.h"
#include "bench/windows/query_bench.h"

int main(int argc, char** argv) {
    return bench::RunQueryBench<CMixedBankerDlg>(forms::Ostrelle(), argc, argv);
}
