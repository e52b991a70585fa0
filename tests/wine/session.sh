#!/usr/bin/env bash
# Runs one command inside a prepared Wine session: an Xvfb display of its own (or the caller's
# display with --use-display), a throwaway 64-bit prefix under the build tree with the CJK font
# replacements, Wine drawing its own window frames, the zh_CN locale, one persistent
# wineserver and one desktop for the whole run. Everything it started is stopped when the
# command ends; its exit status is the command's.
#
#   tests/wine/session.sh [--use-display] <command> [args...]
#
# BET_WINEPREFIX chooses the prefix (default: build/wineprefix in the repository). Sessions on
# the same prefix wait for each other, since they would share one wineserver.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
use_display=no
if [[ ${1:-} == --use-display ]]; then
    use_display=yes
    shift
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [--use-display] <command> [args...]" >&2; exit 2; }

export WINEPREFIX=${BET_WINEPREFIX:-$repo/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$(dirname "$WINEPREFIX")"

# One session per prefix at a time.
exec 9>"$WINEPREFIX.lock"
flock 9

# A Chinese locale, so that message boxes say 确定 and the ANSI code page is 936.
locale_dir=$(dirname "$WINEPREFIX")/locale
if [[ ! -d $locale_dir/zh_CN.UTF-8 ]]; then
    mkdir -p "$locale_dir"
    localedef -i zh_CN -f UTF-8 "$locale_dir/zh_CN.UTF-8" 2>/dev/null || true
fi
export LOCPATH=$locale_dir
export LANG=zh_CN.UTF-8
unset LC_ALL

xvfb_pid=
keeper_fifo=
stop_session() {
    if [[ -n $keeper_fifo ]]; then
        exec 7>&-
        rm -f "$keeper_fifo"
    fi
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap stop_session EXIT

if [[ $use_display == no || -z ${DISPLAY:-} ]]; then
    # Xvfb picks a free display number itself, so that sessions started together never share one.
    display_file=$(mktemp)
    Xvfb -displayfd 8 -screen 0 1600x1000x24 -nolisten tcp 8>"$display_file" </dev/null \
        >/dev/null 2>&1 9>&- &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [[ -s $display_file ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "session: Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=:$(tr -d '[:space:]' <"$display_file")
    rm -f "$display_file"
    for attempt in $(seq 1 100); do
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break
        [[ $attempt -lt 100 ]] || { echo "session: display $DISPLAY does not answer" >&2; exit 1; }
        sleep 0.1
    done
fi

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

# One server for the whole run, and Wine's background services started once and detached, so
# that test programs start fast and nothing inherits the command's output.
wineserver -p </dev/null >/dev/null 2>&1 9>&-
# Wine closes the desktop a second after the last program on it ends, and the next program
# starts it anew; a program that starts just as it closes dies before it prints anything. A
# console that waits on an empty pipe for the whole session stays on the desktop and keeps it.
keeper_fifo=$(mktemp -u)
mkfifo "$keeper_fifo"
wine cmd <"$keeper_fifo" >/dev/null 2>&1 9>&- &
exec 7>"$keeper_fifo"
wine cmd /c exit </dev/null >/dev/null 2>&1 7>&- 9>&- || true

set +e
"$@" 7>&- 9>&-
status=$?
set -e
exit $status
