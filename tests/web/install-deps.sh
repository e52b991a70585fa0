#!/usr/bin/env bash
# Installs what building and testing the web page needs, when any is missing: Debian's
# emscripten and chromium, a CJK font for the page's text, and node with npm unless a node is
# already there. As root with apt-get, otherwise through sudo.
set -euo pipefail

packages=(emscripten chromium fonts-wqy-zenhei)
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
