#!/usr/bin/env bash
# Opens one of the four calculators on Linux: installs what is missing, builds the Windows
# programs and starts the chosen one under Wine on the current X display.
#
#   ./run.sh [Quorvane|Velmarin|Dranwick|Ostrelle]      (Quorvane by default)
set -euo pipefail
cd "$(dirname "$0")"

program=${1:-Quorvane}
case $program in
    Quorvane) folder=compound ;;
    Velmarin) folder=front_banker ;;
    Dranwick) folder=rear_banker ;;
    Ostrelle) folder=mixed_banker ;;
    *) echo "usage: $0 [Quorvane|Velmarin|Dranwick|Ostrelle]" >&2; exit 2 ;;
esac

tests/wine/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target "$program" -j "$(nproc)"

if [[ -z ${DISPLAY:-} ]]; then
    echo "No DISPLAY is set: $program runs on a virtual display nobody can see." >&2
fi
exec tests/wine/session.sh --use-display wine "build/windows/$folder/$program.exe"
