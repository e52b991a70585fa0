#!/usr/bin/env bash
# The benchmarks of the draws a player reads, for bench/run.sh: betcalc stats over the whole
# history as a process against betcalc compound 7 3 (process_bench's row of it), and the 走势
# tab over 100 draws at 360 px against 对奖 at a draw number (bench/web/trend_bench.mjs). Writes
# WORK/trends.md (its own section of bench/results.md).
#
#   bench/trends_measure.sh NATIVE_BUILD WEB_BUILD WORK [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."
native=$1 web=$2 work=$3 quick=${4:-}
runs=201 loads=21
[[ $quick == --quick ]] && runs=21 loads=5

status=0
# bench/run.sh has timed the processes already; alone, the script times them itself.
if [[ ! -s $work/process.md ]]; then
    "$native/bench/process_bench" "$native/cli/betcalc" "$runs" >"$work/process.md" || status=1
fi
grep -E '^\| (command|betcalc compound 7 3|betcalc stats) |^\|---' "$work/process.md" \
    >"$work/stats-process.md"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/trend_bench.mjs "$web/betquery.html" data/draws.csv "$loads" >"$work/trend-load.md" ||
    status=1
{
    echo "## The draws a player reads: betcalc stats and the 走势 tab"
    echo
    echo "Written by \`bench/trends_measure.sh${quick:+ $quick}\` on $(date -u '+%Y-%m-%d %H:%M UTC'), which"
    echo "\`bench/run.sh\` runs after the rest; $(nproc) cores, shared with other work."
    echo
    echo "\`betcalc stats\` (every draw of the history it carries: counts, gaps, the test of fair"
    echo "draws, odd counts, 连号, sum and span) against \`betcalc compound 7 3\`, each started"
    echo "$runs times in turns and timed from posix_spawn until it has exited, target at most 1.5."
    echo
    cat "$work/stats-process.md"
    echo
    cat "$work/trend-load.md"
} >"$work/trends.md"
exit $status
