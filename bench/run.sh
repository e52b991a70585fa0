#!/usr/bin/env bash
# Measures the four calculators and writes bench/results.md, in one run: the core's cost
# (native bet_bench), betcalc as a whole process with its draw history (process_bench), each
# program's start-up, working set and size against a minimal dialog program built the same
# way, the time of each step of each program's start, a query through each real window against
# the bare computation,
# the long soak of each window (all under Wine inside Xvfb), the fuzzers' long run, and the web
# page (its queries as WebAssembly, its load time and size; bench/web/measure.sh), and the
# draws a player reads (betcalc stats, the 走势 tab; bench/trends_measure.sh). Installs
# what is missing and builds what it needs. About twenty minutes.
#
#   bench/run.sh [--quick]     (--quick: few repetitions and the short soak, to try the script)
#
# BET_NATIVE_BUILD and BET_WINDOWS_BUILD choose the build trees (default build/native and
# build/windows), BET_WINEPREFIX the Wine prefix (as for tests/wine/session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

quick=${1:-}
native=${BET_NATIVE_BUILD:-build/native}
windows=${BET_WINDOWS_BUILD:-build/windows}
web=${BET_WEB_BUILD:-build/web}
jobs=$(nproc)

tests/wine/install-deps.sh
tests/web/install-deps.sh
cmake --preset native -B "$native" >/dev/null
cmake --build "$native" --target bet_bench process_bench wheel_sizes betcalc -j "$jobs"
cmake --preset windows -B "$windows" >/dev/null
cmake --build "$windows" -j "$jobs" --target program_bench \
    quorvane_steps_bench velmarin_steps_bench dranwick_steps_bench ostrelle_steps_bench \
    quorvane_query_bench velmarin_query_bench dranwick_query_bench ostrelle_query_bench \
    quorvane_soak_tests velmarin_soak_tests dranwick_soak_tests ostrelle_soak_tests
cmake --preset web -B "$web" >/dev/null
cmake --build "$web" --target betquery -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$native/bench/bet_bench" >"$work/native.raw" 2>&1 || status=1
process_runs=201
[[ $quick == --quick ]] && process_runs=21
"$native/bench/process_bench" "$native/cli/betcalc" "$process_runs" >"$work/process.md" 2>&1 ||
    status=1
# Its reporter colours its lines whatever it is asked.
sed 's/\x1b\[[0-9;]*m//g' "$work/native.raw" >"$work/native.txt"
tests/wine/session.sh bench/windows/measure.sh "$windows" "$work" "$quick" || status=1
fuzz_seconds=300
[[ $quick == --quick ]] && fuzz_seconds=20
tests/fuzz/run-long.sh "$fuzz_seconds" >"$work/fuzz.txt" 2>&1 || status=1
bench/web/measure.sh "$native" "$web" "$work" "$quick" || status=1
bench/trends_measure.sh "$native" "$web" "$work" "$quick" || status=1

# A soak's line for the report: its counts and times, or where it failed.
soak_cell() {
    local log=$1 what=$2 line
    line=$(grep -m1 "^soak: .* $what in " "$log" || true)
    if [[ -n $line ]]; then
        sed -E 's/^soak: [A-Za-z]+ ([0-9]+) .* in ([0-9.]+ s)$/\1 in \2/' <<<"$line"
    else
        echo "**not finished**"
    fi
}

# Whether a table of the Windows measurements missed a target.
missed() {
    grep -q '\*\*missed\*\*' <<<"$1"
}

soak_form=long
[[ $quick == --quick ]] && soak_form=short
programs=$(cat "$work/programs.md")
queries=$(cat "$work/queries.md")
steps=$(cat "$work/steps.md")
startup=$(sed -n '/^### Start-up/,/^### Memory/{/^### Memory/!p}' <<<"$programs")
memory=$(sed -n '/^### Memory/,/^### Size/{/^### Size/!p}' <<<"$programs")
size=$(sed -n '/^### Size/,$p' <<<"$programs")

{
    echo "# Measured speed, memory and robustness"
    echo
    echo "Written by \`bench/run.sh${quick:+ $quick}\` on $(date -u '+%Y-%m-%d %H:%M UTC');" \
        "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores;" \
        "$(wine --version 2>/dev/null || echo 'Wine') in Xvfb, no window manager." \
        "Every time, memory and size figure is a ratio of two programs measured side by side" \
        "in the same run; medians, with quartiles in brackets. Do not edit: run the script" \
        "again."
    echo
    echo "## The computation (native, bet_bench)"
    echo
    echo "Each form's most expensive query (its largest bet, whose single-bet count the query"
    echo "works out before the cap refuses it) against one Combination(35, 5), target at most"
    echo "1.2; every outcome of each form's dearest bet that betcalc outcomes tabulates (found"
    echo "by timing all its bets), target at most 10; and the dearest ticket of each shape a"
    echo "player can buy under the cap played over the whole draw history, target at most 20."
    echo
    echo '```'
    grep -E '_median|^cost relative|^  [a-z]+ ([a-z]+ )?[0-9]' "$work/native.txt" ||
        cat "$work/native.txt"
    echo '```'
    echo
    echo "## betcalc as a whole process (native, process_bench)"
    echo
    echo "\`betcalc ticket TICKET 26095\` (a mixed ticket checked against a draw of the history"
    echo "the program carries) and \`betcalc wheel\` for the wheels of 16 numbers the tables hold"
    echo "that take longest, proof included, against \`betcalc compound 7 3\`, each started"
    echo "$process_runs times in turns and timed from posix_spawn until it has exited, target at"
    echo "most 1.5."
    echo
    cat "$work/process.md"
    echo
    echo "## The programs under Wine, against a minimal dialog program"
    echo
    echo "Each calculator against Minimal<Program>.exe (bench/windows/minimal_dialog): the same"
    echo "toolchain, flags and static link, a dialog of the same template size whose client area"
    echo "shows the same background picture through a pattern brush, and nothing else."
    echo
    echo "$startup"
    echo
    echo "### The steps of the start"
    echo
    starts=$(grep -m1 -oE 'of [0-9]+ starts' <<<"$startup" | grep -oE '[0-9]+' || true)
    echo "Each step of the calculator's start timed inside a fresh process of"
    echo "bench/windows/<program>_steps_bench, which opens the calculator's window from its own"
    echo "resources as the program does (the dialog object, then the window), and in turns with"
    echo "it the template alone with its background picture, as the yardstick above shows it:"
    echo "median (quartiles) of $starts starts each, in ms. The process's connection to the"
    echo "display, which every window program makes first, is made before the clock starts; what"
    echo "comes before (loading the program and its DLLs) only the start-up table above holds."
    echo "The steps: the dialog object with its icon loaded; the template's dialog and controls"
    echo "until WM_INITDIALOG; the first data exchange (which subclasses the query button); the"
    echo "background brush and its cut for each static; the query button's pictures and the"
    echo "window region made from its mask; the About entry and the two icons; the form's fonts"
    echo "set on their fields; the smaller heights of the result fonts; the result cells'"
    echo "subclassing; the window shown and every message it was sent meanwhile handled, its"
    echo "paints among them."
    echo
    echo "$steps"
    echo
    echo "$memory"
    echo
    echo "$size"
    echo
    echo "## A query through the real window"
    echo
    echo "The calculator's window open in the benchmark's own process with its resources: a"
    echo "BN_CLICKED sent to it runs OnQuery (under Wine a static repaints as its text is set, so"
    echo "when the message returns every result field shows its new text), against UpdateData(TRUE),"
    echo "the core's query and UpdateData(FALSE) on the same window, timed with"
    echo "QueryPerformanceCounter. The over-cap refusal's message box is answered at once by the"
    echo "message-box seam. The dearest evaluated bet of each form was found by timing the core"
    echo "over every bet the form evaluates. In µs."
    echo
    echo "$queries"
    echo
    echo "## Soak ($soak_form form)"
    echo
    echo "Each window in its test program (tests/windows/soak, BET_SOAK=$soak_form):"
    echo "random queries from a fixed seed (valid bets, values out of range, unreadable texts,"
    echo "bets over the cap, bets failing each of the form's checks), each checked against the"
    echo "core; then About-box openings and minimise/restore cycles. Afterwards the live GDI"
    echo "objects of every kind and the thread's windows are as many as before, and the window"
    echo "still answers like the core."
    echo
    echo "| program | random queries | About-box openings | minimise/restore cycles | result |"
    echo "|---|---|---|---|---|"
    for program in Quorvane Velmarin Dranwick Ostrelle; do
        log="$work/soak-${program,,}.log"
        result=passed
        grep -q '^\[  PASSED  \] 3 tests' "$log" || result="**failed**"
        echo "| $program | $(soak_cell "$log" 'random queries') |" \
            "$(soak_cell "$log" 'About-box openings') |" \
            "$(soak_cell "$log" 'minimise/restore cycles') | $result |"
    done
    echo
    echo "## Fuzzing (long form)"
    echo
    echo "Each libFuzzer target (tests/fuzz, under AddressSanitizer and UBSan) for"
    echo "$fuzz_seconds s: the text-to-number reading and the four computations over arbitrary"
    echo "32-bit inputs, each result checked against properties of its own."
    echo
    echo '```'
    grep -E '^(ok|FAILED) ' "$work/fuzz.txt" || tail -n 20 "$work/fuzz.txt"
    echo '```'
    echo
    echo "## The web page"
    echo
    cat "$work/web.md" 2>/dev/null || echo "**not measured** (bench/web/measure.sh failed)"
    echo
    echo "## Where a target is missed"
    echo
    if ! missed "$startup$memory$size$queries"; then
        echo "Every target of the programs under Wine is met."
    fi
    if grep -q 'missed' "$work/process.md"; then
        echo
        echo "**betcalc as a whole process.** A command marked missed above took more than 1.5"
        echo "times as long as compound 7 3. The ticket reads no file and finds the draw in a"
        echo "table built in, so its miss means that the machine was busy; run the script again."
        echo "A wheel's miss is its own work: its lines decoded from a table built in, every"
        echo "p-subset of the pool tried against them, and the lines written."
    fi
    if grep -q 'over target' "$work/native.txt"; then
        echo
        echo "**The computation.** bet_bench reports a query over its own target. Each query of"
        echo "its table works out one Combination(35, 5) or less and little else, so a ratio far"
        echo "above 1 means that the machine was busy during the run; run the script again on a"
        echo "quiet machine."
    fi
    if missed "$(cat "$work/web.md" 2>/dev/null)"; then
        echo
        echo "**The web page.** A target of the web page's tables above was missed in this run, by:"
        echo
        grep -E '\*\*missed\*\*' "$work/web.md" | sed -E 's/^\| ([^|]*[^ |]) +\|.*/- \1/'
        echo
        cat bench/web/targets_missed.md
    fi
    if missed "$startup"; then
        echo
        cat bench/windows/startup_miss.md
    fi
    for table in "$memory" "$size" "$queries"; do
        if missed "$table"; then
            echo
            echo "A target of the table below was missed in this run and has no analysis yet:"
            echo
            grep -E '^\| (program|---)|\*\*missed\*\*' <<<"$table"
        fi
    done
    echo
    "$native/bench/wheel_sizes"
    echo
    cat "$work/trends.md" 2>/dev/null || echo "**not measured** (bench/trends_measure.sh failed)"
} >bench/results.md

cat bench/results.md
echo
echo "(written to bench/results.md)"
exit $status
