#!/usr/bin/env bash
# The Windows half of bench/run.sh, run inside tests/wine/session.sh: the programs against
# their yardsticks, the steps of each program's start, a query through each window, and the
# soak of each window (long form, or the short one with --quick). Writes programs.md,
# steps.md, queries.md and soak-<program>.log into <out>; exits non-zero if a measurement
# could not be made or a soak failed.
#
#   bench/windows/measure.sh <windows build dir> <out> [--quick]
set -uo pipefail

build=$1
out=$2
quick=${3:-}

repetitions=21
memory_repetitions=5
query_repetitions=300
soak=long
if [[ $quick == --quick ]]; then
    repetitions=5
    memory_repetitions=2
    query_repetitions=50
    soak=short
fi

status=0
# The programs write their lines the Windows way.
run() {
    local to=$1
    shift
    "$@" | tr -d '\r' >>"$to"
    [[ ${PIPESTATUS[0]} -eq 0 ]] || status=1
}

: >"$out/programs.md"
run "$out/programs.md" wine "$build/bench/windows/program_bench.exe" \
    --repetitions $repetitions --memory-repetitions $memory_repetitions

header=--header
: >"$out/steps.md"
for program in quorvane velmarin dranwick ostrelle; do
    run "$out/steps.md" wine "$build/bench/windows/${program}_steps_bench.exe" $header \
        --repetitions $repetitions
    header=
done

header=--header
: >"$out/queries.md"
for program in quorvane velmarin dranwick ostrelle; do
    run "$out/queries.md" wine "$build/bench/windows/${program}_query_bench.exe" $header \
        --repetitions $query_repetitions
    header=
done

for program in quorvane velmarin dranwick ostrelle; do
    : >"$out/soak-$program.log"
    BET_SOAK=$soak run "$out/soak-$program.log" \
        wine "$build/tests/windows/soak/${program}_soak_tests.exe"
done
exit $status
