#!/usr/bin/env bash
# Runs a command on the display and Wine prefix that ctest gave the test, out of those that
# tests/wine/session.sh prepared (resource "display", id N: BET_WINE_DISPLAY_N and
# BET_WINE_PREFIX_N); without such a grant, on the session's own display and prefix.
#
#   tests/wine/on_display.sh <command> [args...]
set -euo pipefail

if [[ -n ${CTEST_RESOURCE_GROUP_0_DISPLAY:-} ]]; then
    id=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
    id=${id%%,*}
    display=BET_WINE_DISPLAY_$id
    prefix=BET_WINE_PREFIX_$id
    [[ -n ${!display:-} && -n ${!prefix:-} ]] || {
        echo "on_display: the session prepared no display $id" >&2
        exit 1
    }
    export DISPLAY=${!display} WINEPREFIX=${!prefix}
fi
exec "$@"
