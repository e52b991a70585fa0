#!/bin/sh
# Writes the search's rows in build/wheels/ into data/wheels.txt, keeping its header, in the
# order of the table: 中5保4 first, each guarantee's pools from 6 to 20.
set -eu
cd "$(dirname "$0")/../.."
rows=build/wheels
{
    grep '^#' data/wheels.txt
    for p in 5 4 3 2; do
        for t in 5 4 3 2; do
            for v in 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
                if [ -f "$rows/$v-$p-$t.txt" ]; then
                    cat "$rows/$v-$p-$t.txt"
                fi
            done
        done
    done
} > "$rows/wheels.txt"
mv "$rows/wheels.txt" data/wheels.txt
