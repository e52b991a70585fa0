// Velmarin's query through its window against the bare computation.
#include "front_banker/front_banker_dlg.h"
#include "bench/windows/query_bench.h"

int main(int argc, char** argv) {
    return bench::RunQueryBench<CFrontBankerDlg>(forms::Velmarin(), argc, argv);
}
