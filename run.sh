#!/usr/bin/env bash
# Opens one of the four calculators on Linux: installs what is missing, builds the Windows
# programs and starts the chosen one under Wine on the current X display. `web` builds the web
# page instead and opens it in the system's browser, or prints its path when there is no display.
#
#   ./run.sh [Quorvane|Velmarin|Dranwick|Ostrelle]      (Quorvane by default)
#   ./run.sh web
set -euo pipefail
cd "$(dirname "$0")"

program=${1:-Quorvane}
if [[ $program == web ]]; then
    tests/web/install-deps.sh
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc)"
    page=$PWD/build/web/betquery.html
    if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && command -v xdg-open >/dev/null; then
        exec xdg-open "$page"
    fi
    echo "$page"
    exit 0
fi
case $program in
    Quorvane) folder=compound ;;
    Velmarin) folder=front_banker ;;
    Dranwick) folder=rear_banker ;;
    Ostrelle) folder=mixed_banker ;;
    *) echo "usage: $0 [Quorvane|Velmarin|Dranwick|Ostrelle|web]" >&2; exit 2 ;;
esac

tests/wine/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target "$program" -j "$(nproc)"

if [[ -z ${DISPLAY:-} ]]; then
    echo "No DISPLAY is set: $program runs on a virtual display nobody can see." >&2
fi
exec tests/wine/session.sh --use-display wine "build/windows/$folder/$program.exe"
