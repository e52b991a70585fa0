#!/bin/sh
# Runs wheel_search for every guarantee 2 ≤ t ≤ p ≤ 5 but 中5保5 and every pool of 6 to 20
# numbers, four at a time, each row into build/wheels/, and ships them (ship_wheels.sh).
#
#   wheels/tools/search_all.sh SECONDS [again]
#
# The first run starts each wheel from the greedy one (seed 100·v + 10·p + t); "again" goes on
# from the rows in build/wheels/ that are not yet at the best size known or the lower bound
# (seed plus 1000), for SECONDS more each. Several hours of search in all are worth it for the
# largest pools; the shipped tables took the runs data/WHEELS.md lists.
set -eu
cd "$(dirname "$0")/../.."
seconds=$1
again=${2:-}
search=build/native/wheels/wheel_search
out=build/wheels
mkdir -p "$out"

for p in 5 4 3 2; do
    for t in 5 4 3 2; do
        [ "$t" -le "$p" ] && [ "$p$t" != 55 ] || continue
        for v in 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6; do
            echo "$v $p $t"
        done
    done
done | xargs -P 4 -L 1 sh -c '
    v=$0 p=$1 t=$2 row='"$out"'/$0-$1-$2.txt seed=$(( 100 * $0 + 10 * $1 + $2 ))
    if [ -n "'"$again"'" ]; then
        '"$search"' "$v" "$p:$t" '"$seconds"' $(( seed + 1000 )) "$row.next" "$row" 2>/dev/null
        mv "$row.next" "$row"
    else
        '"$search"' "$v" "$p:$t" '"$seconds"' "$seed" "$row" 2>/dev/null
    fi'

wheels/tools/ship_wheels.sh
