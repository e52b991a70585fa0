#!/usr/bin/env bash
# Says how many test programs Wine failed to start and had to start again during the last run
# in a build tree, and which (from the log that tests/wine/launch.sh keeps there).
#
#   tests/wine/restarts.sh <build dir>          tests/wine/restarts.sh --clear <build dir>
set -euo pipefail

if [[ ${1:-} == --clear ]]; then
    rm -f "$2/wine-restarts.log"
    exit 0
fi
log=$1/wine-restarts.log
count=0
[[ -f $log ]] && count=$(grep -c 'started again' "$log" || true)
echo "Wine restarts: $count (test programs that Wine did not start, started again)"
if [[ -f $log ]]; then
    sed 's/^/  /' "$log"
fi
