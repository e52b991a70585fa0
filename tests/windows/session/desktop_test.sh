#!/usr/bin/env bash
# One desktop serves the whole session: a program that starts after a pause with no program
# running finds the same desktop process as the one before it. (Wine closes a desktop a second
# after its last program ends; a program that starts just then dies before printing anything.)
#
#   desktop_test.sh <wine> <desktop_owner_probe.exe>
set -uo pipefail

wine=$1
probe=$2
first=$("$wine" "$probe") || { echo "FAILED: the probe did not run"; exit 1; }
sleep 2.5
second=$("$wine" "$probe") || { echo "FAILED: the probe did not run the second time"; exit 1; }
if [[ -z $first || $first != "$second" ]]; then
    echo "FAILED: the desktop process changed from '$first' to '$second' during a pause"
    exit 1
fi
echo "one desktop process ($first) before and after the pause"
