#!/usr/bin/env bash
# Runs one Windows test program under Wine; the toolchain makes it the emulator through which
# ctest runs (and lists) every test program:
#
#   tests/wine/launch.sh <wine> <program.exe> [args...]
#
# Output and exit status are the program's. Only when the program failed without a single byte
# of output, on either stream, did it never start (a test program prints its first line before
# it runs anything), and only then is it started again, at most twice. Each restart is noted in
# wine-restarts.log at the top of the build tree, where the test command reports them. A program
# that started and failed is never run again.
#
# A GoogleTest run (--gtest_filter) that exits with status 0 without its closing "[  PASSED  ]"
# line did not run to its end: something ended it from outside (Wine ends every program on a
# desktop that closes, with status 0). It counts as failed, with status 1.
set -uo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 <wine> <program.exe> [args...]" >&2; exit 2; }
readonly attempts=3

build_tree() {
    local dir
    dir=$(cd "$(dirname "$1")" && pwd) || return
    while [[ $dir != / && ! -f $dir/CMakeCache.txt ]]; do
        dir=$(dirname "$dir")
    done
    [[ -f $dir/CMakeCache.txt ]] || dir=$(cd "$(dirname "$1")" && pwd)
    echo "$dir"
}

out_file=$(mktemp)
err_file=$(mktemp)
trap 'rm -f "$out_file" "$err_file"' EXIT

# Runs the command once, its output passed on as it comes and kept for the emptiness check.
run_once() {
    local out_fd err_fd out_pid err_pid status
    exec {out_fd}> >(exec tee -- "$out_file")
    out_pid=$!
    exec {err_fd}> >(exec tee -- "$err_file" >&2)
    err_pid=$!
    "$@" >&"$out_fd" 2>&"$err_fd"
    status=$?
    exec {out_fd}>&- {err_fd}>&-
    wait "$out_pid" "$err_pid"
    return "$status"
}

# What else of this prefix runs at the moment, as a clue to why a program did not start.
# Read in one pass: while other tests run on other displays there are many Wine processes.
prefix_processes() {
    [[ -n ${WINEPREFIX:-} ]] || return 0
    local pids
    pids=$(grep -lxzF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null |
        cut -d/ -f3 | paste -sd,)
    [[ -n $pids ]] || return 0
    ps -o pid=,etimes=,args= -p "$pids" | grep -E 'wine|\.exe' | sed 's/^/    running: /'
}

runs_tests=no
for arg in "${@:3}"; do
    case $arg in
        --gtest_filter=*) runs_tests=yes ;;
        --gtest_list_tests) runs_tests=no; break ;;
    esac
done

for attempt in $(seq 1 "$attempts"); do
    run_once "$@"
    status=$?
    ended=$status
    if [[ $status -eq 0 && $runs_tests == yes ]] && ! grep -q '^\[  PASSED  \]' "$out_file"; then
        status=1
        [[ -s $out_file || -s $err_file ]] && echo "launch: $2 ended before its tests did" >&2
    fi
    if [[ $status -eq 0 || -s $out_file || -s $err_file ]]; then
        exit "$status"
    fi
    if [[ $attempt -lt $attempts ]]; then
        verdict="started again (attempt $((attempt + 1)) of $attempts)"
    else
        verdict="gave up after $attempts attempts"
    fi
    # One write per entry: tests on other displays may note theirs at the same time.
    entry=$(printf '%s %s: exit status %d with no output; %s\n' "$(date -u +%FT%TZ)" "${*:2}" \
        "$ended" "$verdict"; prefix_processes)
    printf '%s\n' "$entry" >>"$(build_tree "$2")/wine-restarts.log"
    echo "launch: $2 did not start (exit status $ended, no output); $verdict" >&2
done
exit "$status"
