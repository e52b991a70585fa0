#!/usr/bin/env bash
# Builds the fuzz preset and fuzzes every target at once, for longer than the tests do:
#
#   tests/fuzz/run-long.sh [seconds per target]      (300 by default)
#
# Each target grows its corpus in build/fuzz/tests/fuzz/corpus and logs to
# build/fuzz/tests/fuzz/<target>.log; an input that breaks a property, or is too slow, is kept
# there as <target>-crash-* (or -timeout-*). Replay one with: <target> <file>.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-300}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds per target]" >&2; exit 2; }

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

out=build/fuzz/tests/fuzz
targets=()
pids=()
for options in "$out"/*.args; do
    target=$(basename "$options" .args)
    mapfile -t args <"$options"
    "$out/$target" -max_total_time="$seconds" -print_final_stats=1 "${args[@]}" \
        >"$out/$target.log" 2>&1 &
    targets+=("$target")
    pids+=("$!")
done

status=0
for i in "${!targets[@]}"; do
    log=$out/${targets[$i]}.log
    if wait "${pids[$i]}"; then
        echo "ok      ${targets[$i]}: $(sed -n 's/^stat::number_of_executed_units: //p' "$log") inputs"
    else
        echo "FAILED  ${targets[$i]}: see $log"
        tail -n 30 "$log"
        status=1
    fi
done
exit $status
