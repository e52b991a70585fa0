#!/usr/bin/env bash
# Installs what building and testing the web page needs, when any is missing: Debian's
# emscripten and chromium, a CJK font for the page's text, PIL for drawing the site's icons,
# zopfli for packing the module into the page,
# and node with npm unless both are already there (the build installs esbuild with npm, the
# tests playwright-core and axe-core). As root with apt-get, otherwise through sudo. With --list
# it names them instead, one a line.
set -euo pipefail

packages=(emscripten chromium fonts-wqy-zenhei python3 python3-pil zopfli)
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

if [[ ${1:-} == --list ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
"$(dirname "$0")/../install-missing.sh" "${packages[@]}"
