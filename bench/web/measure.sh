#!/usr/bin/env bash
# The web page's benchmarks for bench/run.sh: each form's most expensive query compiled to
# WebAssembly at -O3 (run by headless Chromium) against the same code native, built by clang,
# emscripten's own compiler, and beside it by the native tree's compiler; then the page's load
# time and size, its opening with tickets kept in 我的, and the 旋转矩阵 tab's lines after a tap
# (wheel_bench.mjs).
# Writes WORK/web.md.
#
#   bench/web/measure.sh NATIVE_BUILD WEB_BUILD WORK [--quick]
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$1 web=$2 work=$3 quick=${4:-}
jobs=$(nproc)

wasm_build=$work/web-o3
clang_build=$work/native-clang
cmake --preset web -B "$wasm_build" -DCMAKE_CXX_FLAGS_RELEASE="-O3 -flto -DNDEBUG" >/dev/null
cmake --build "$wasm_build" --target query_timing -j "$jobs" >/dev/null
cmake --preset native -B "$clang_build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$clang_build" --target query_timing -j "$jobs" >/dev/null
cmake --build "$native" --target query_timing -j "$jobs" >/dev/null

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
# The machine's speed swings over seconds, so the three builds take turns, several times over,
# and each query's time is the median over the turns.
turns=7
[[ $quick == --quick ]] && turns=3
for ((turn = 0; turn < turns; ++turn)); do
    "$native/bench/web/query_timing" >>"$work/query-native.all"
    "$clang_build/bench/web/query_timing" >>"$work/query-clang.all"
    node bench/web/query_in_browser.mjs "$wasm_build/bench/web/query_timing.js" "$work" \
        >>"$work/query-wasm.all"
done
for build in native clang wasm; do
    sort -t $'\t' -k1,1 -k2,2g "$work/query-$build.all" | awk -F'\t' '
        function flush() { if (n) printf "%s\t%s\n", name, times[int((n + 1) / 2)] }
        $1 != name { flush(); name = $1; n = 0 }
        { times[++n] = $2 }
        END { flush() }' \
        >"$work/query-$build.txt"
done

loads=21
[[ $quick == --quick ]] && loads=5
node bench/web/load_bench.mjs "$web/betquery.html" "$work" "$loads" >"$work/load.md"
node bench/web/mine_load_bench.mjs "$web/betquery.html" "$loads" >>"$work/load.md"
bench/web/history_measure.sh "$native" "$web" "$work" "$wasm_build" "$clang_build" "$turns" "$loads"
node bench/web/wheel_bench.mjs "$web/betquery.html" "$loads" >"$work/wheel.md"

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$native/CMakeCache.txt")
compiler=$(readlink -f "$compiler")
browser=$(chromium --version 2>/dev/null | sed 's/ built on.*//')
{
    echo "### The dearest query of each form"
    echo
    echo "Each form's most expensive query (as in bet_bench), timed in one program: compiled by"
    echo "emscripten to WebAssembly at -O3 and run by headless $browser, the browser of the"
    echo "page's tests, against the same source built natively at -O3 by clang, the compiler"
    echo "inside emscripten, which the target holds it to; beside it the native tree's own"
    echo "compiler ($(basename "$compiler")), which inlines the recursion of Combination into"
    echo "itself where clang does not. Each run times 7 rounds of 150 ms per query and keeps"
    echo "their median; the three builds ran in turns, $turns runs each, and each time below is"
    echo "the median of its $turns runs, in µs per query."
    echo
    echo "| query | WebAssembly | native clang | ratio | target ≤ 1.5× | native $(basename "$compiler") | ratio |"
    echo "|---|---|---|---|---|---|---|"
    paste "$work/query-wasm.txt" "$work/query-native.txt" "$work/query-clang.txt" |
        awk -F'\t' '{
            clang = $2 / $6; gxx = $2 / $4
            printf "| %s | %.1f | %.1f | %.2f | %s | %.1f | %.2f |\n",
                $1, $2, $6, clang, (clang <= 1.5 ? "met" : "**missed**"), $4, gxx
        }'
    echo
    cat "$work/load.md"
    cat "$work/history.md"
    echo
    cat "$work/wheel.md"
} >"$work/web.md"
