#!/usr/bin/env bash
# The page's benchmarks on real draws, for measure.sh: the dearest ticket of each shape over the
# whole history, in WebAssembly in headless Chromium against the same work native (the native
# tree's compiler and clang), in turns; then a ticket opened at a draw number against
# #compound/7/3, and the page's size. Writes WORK/history.md.
#
#   bench/web/history_measure.sh NATIVE_BUILD WEB_BUILD WORK WASM_BUILD CLANG_BUILD TURNS LOADS
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$1 web=$2 work=$3 wasm_build=$4 clang_build=$5 turns=$6 loads=$7
jobs=$(nproc)

# The history's tool links under emscripten with node scripts that need Debian's node modules.
for build in "$native" "$clang_build" "$wasm_build"; do
    NODE_PATH=/usr/share/nodejs cmake --build "$build" --target history_timing -j "$jobs" >/dev/null
done
for ((turn = 0; turn < turns; ++turn)); do
    "$native/bench/web/history_timing" >>"$work/history-native.all"
    "$clang_build/bench/web/history_timing" >>"$work/history-clang.all"
    node bench/web/query_in_browser.mjs "$wasm_build/bench/web/history_timing.js" "$work" \
        >>"$work/history-wasm.all"
done
for build in native clang wasm; do
    sort -t $'\t' -k1,1 -k2,2g "$work/history-$build.all" | awk -F'\t' '
        function flush() { if (n) printf "%s\t%s\n", name, times[int((n + 1) / 2)] }
        $1 != name { flush(); name = $1; n = 0 }
        { times[++n] = $2 }
        END { flush() }' \
        >"$work/history-$build.txt"
done

compiler=$(basename "$(readlink -f "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$native/CMakeCache.txt")")")
{
    echo "### The dearest ticket of each shape over the whole history"
    echo
    echo "\`betcalc --json history TICKET\` for each shape's dearest ticket (as in bet_bench),"
    echo "through the commands' AnswerInJson as the page calls it, JSON answer included: WebAssembly at -O3"
    echo "in headless Chromium against the same source native at -O3, by $compiler and by clang"
    echo "(emscripten's compiler). Median of $turns runs in turns, each the median of 7 rounds of"
    echo "150 ms, in µs per answer. The mixed ticket is the dearest and carries the target; the"
    echo "other shapes' dearest tickets are recorded beside it."
    echo
    echo "| ticket | WebAssembly | native $compiler | ratio | native clang | ratio | target ≤ 1.5× clang |"
    echo "|---|---|---|---|---|---|---|"
    paste "$work/history-wasm.txt" "$work/history-native.txt" "$work/history-clang.txt" |
        awk -F'\t' '{
            r1 = $2 / $4; r2 = $2 / $6
            verdict = $1 ~ /mixed/ ? (r2 <= 1.5 ? "met" : "**missed**") : "recorded"
            printf "| %s | %.1f | %.1f | %.2f | %.1f | %.2f | %s |\n",
                $1, $2, $4, r1, $6, r2, verdict
        }'
    echo
    node bench/web/ticket_load_bench.mjs "$web/betquery.html" "$loads"
} >"$work/history.md"
