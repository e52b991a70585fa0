#!/usr/bin/env bash
# Installs what building and testing the web page needs, when any is missing: Debian's
# emscripten and chromium, a CJK font for the page's text, and node with npm unless a node is
# already there. As root with apt-get, otherwise through sudo.
set -euo pipefail

packages=(emscripten chromium fonts-wqy-zenhei)
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

"$(dirname "$0")/../install-missing.sh" "${packages[@]}"
