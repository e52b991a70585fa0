#!/usr/bin/env bash
# Runs one command inside a prepared Wine session: an Xvfb display of its own (or the caller's
# display with --use-display), a throwaway 64-bit prefix under the build tree with the CJK font
# replacements, Wine drawing its own window frames, the zh_CN locale, one persistent
# wineserver and one desktop for the whole run. Everything it started is stopped when the
# command ends; its exit status is the command's.
#
#   tests/wine/session.sh [--use-display | --displays N] <command> [args...]
#
# With --displays N the session holds N such displays, each with a prefix, wineserver and
# desktop of its own (the first prefix is set up, the others are copies of it), so that N
# window tests can run at once without sharing a screen, a mouse or a server. The command
# runs on the first; ctest runs the window tests on all of them: the session hands it a
# resource spec of N displays (BET_WINE_RESOURCES, which the Windows tree's tests read) and a
# parallel level of N, and tests/wine/on_display.sh moves each test to the display it was given.
#
# BET_WINEPREFIX chooses the (first) prefix (default: build/wineprefix in the repository);
# the others are beside it, <prefix>-2 … <prefix>-N. Sessions on the same prefix wait for each
# other, since they would share one wineserver.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
usage="usage: $0 [--use-display | --displays N] <command> [args...]"
use_display=no
displays=1
case ${1:-} in
    --use-display)
        use_display=yes
        shift
        ;;
    --displays)
        [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
        displays=$2
        shift 2
        ;;
esac
[[ $# -gt 0 ]] || { echo "$usage" >&2; exit 2; }

first_prefix=${BET_WINEPREFIX:-$repo/build/wineprefix}
prefixes=("$first_prefix")
for n in $(seq 2 "$displays"); do
    prefixes+=("$first_prefix-$n")
done
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$(dirname "$first_prefix")"

# One session per prefix at a time.
exec 9>"$first_prefix.lock"
flock 9

# A Chinese locale, so that message boxes say 确定 and the ANSI code page is 936.
locale_dir=$(dirname "$first_prefix")/locale
if [[ ! -d $locale_dir/zh_CN.UTF-8 ]]; then
    mkdir -p "$locale_dir"
    localedef -i zh_CN -f UTF-8 "$locale_dir/zh_CN.UTF-8" 2>/dev/null || true
fi
export LOCPATH=$locale_dir
export LANG=zh_CN.UTF-8
unset LC_ALL

xvfb_pids=()
keeper_open=no
session_dir=$(mktemp -d)
stop_session() {
    local prefix pid
    [[ $keeper_open == no ]] || exec 7>&-
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
    done
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
    done
    for pid in "${xvfb_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session_dir"
}
trap stop_session EXIT

# Xvfb picks a free display number itself, so that sessions started together never share one.
display_names=()
start_display() {
    local display_file=$session_dir/display-$1 display
    Xvfb -displayfd 8 -screen 0 1600x1000x24 -nolisten tcp 8>"$display_file" </dev/null \
        >/dev/null 2>&1 9>&- &
    xvfb_pids+=($!)
    for _ in $(seq 1 100); do
        [[ -s $display_file ]] && break
        kill -0 "${xvfb_pids[-1]}" 2>/dev/null || { echo "session: Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    display=:$(tr -d '[:space:]' <"$display_file")
    for attempt in $(seq 1 100); do
        xdpyinfo -display "$display" >/dev/null 2>&1 && break
        [[ $attempt -lt 100 ]] || { echo "session: display $display does not answer" >&2; exit 1; }
        sleep 0.1
    done
    display_names+=("$display")
}
if [[ $use_display == yes && -n ${DISPLAY:-} ]]; then
    display_names=("$DISPLAY")
else
    for n in $(seq 1 "$displays"); do
        start_display "$n"
    done
fi

# The first prefix is set up once, serially (wineboot must never run twice at once on a fresh
# prefix); the others are copies of it, made again whenever it was set up anew.
export WINEPREFIX=$first_prefix DISPLAY=${display_names[0]}
if [[ ! -f $WINEPREFIX/.bet-ready ]]; then
    rm -rf "$WINEPREFIX"
    wineboot -i </dev/null >/dev/null 2>&1 9>&-
    wineserver -w
    reg() { wine reg add "$@" /f </dev/null >/dev/null 2>&1 9>&-; }
    # 宋体 must give dialog base units of exactly 6 x 12 (1.5 pixels per dialog unit).
    for face in 宋体 SimSun 新宋体 NSimSun; do
        reg 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "AR PL SungtiL GB"
    done
    for face in 黑体 SimHei; do
        reg 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "WenQuanYi Zen Hei"
    done
    # Debian's Wine does not find its own fonts (Marlett draws the caption buttons).
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # No window manager under Xvfb: Wine draws captions and borders itself.
    reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
    wineboot -u </dev/null >/dev/null 2>&1 9>&-
    wineserver -w
    touch "$WINEPREFIX/.bet-ready"
fi
copying=()
for prefix in "${prefixes[@]:1}"; do
    if [[ ! -f $prefix/.bet-ready || $first_prefix/.bet-ready -nt $prefix/.bet-ready ]]; then
        { rm -rf "$prefix" && cp -a "$first_prefix" "$prefix" && touch "$prefix/.bet-ready"; } &
        copying+=($!)
    fi
done
for pid in "${copying[@]}"; do
    wait "$pid"
done

# Per display: one server for the whole run, and Wine's background services started once and
# detached, so that test programs start fast and nothing inherits the command's output. Wine
# closes the desktop a second after the last program on it ends, and the next program starts
# it anew; a program that starts just as it closes dies before it prints anything. A console
# that waits on an empty pipe for the whole session stays on each desktop and keeps it.
keeper_fifo=$session_dir/keeper
mkfifo "$keeper_fifo"
resources=
for i in "${!prefixes[@]}"; do
    export "BET_WINE_DISPLAY_$i=${display_names[i]}" "BET_WINE_PREFIX_$i=${prefixes[i]}"
    resources+="${resources:+, }{\"id\": \"$i\", \"slots\": 1}"
    (
        export WINEPREFIX=${prefixes[i]} DISPLAY=${display_names[i]}
        wineserver -p </dev/null >/dev/null 2>&1 9>&-
        wine cmd <"$keeper_fifo" >/dev/null 2>&1 9>&- &
    )
done
exec 7>"$keeper_fifo"
keeper_open=yes
warming=()
for i in "${!prefixes[@]}"; do
    WINEPREFIX=${prefixes[i]} DISPLAY=${display_names[i]} \
        wine cmd /c exit </dev/null >/dev/null 2>&1 7>&- 9>&- &
    warming+=($!)
done
wait "${warming[@]}" || true

# What ctest needs to spread the window tests over the displays.
export BET_WINE_RESOURCES=$session_dir/resources.json
printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": [%s]}]}\n' "$resources" \
    >"$BET_WINE_RESOURCES"
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$displays}

set +e
"$@" 7>&- 9>&-
status=$?
set -e
exit $status
