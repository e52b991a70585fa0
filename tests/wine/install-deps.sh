#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing:
# as root with apt-get, otherwise through sudo. With --list it names them instead, one a line.
set -euo pipefail

packages=(
    cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    wine wine64 xvfb xauth x11-utils imagemagick locales
    fonts-wine fonts-arphic-gbsn00lp fonts-wqy-zenhei
    python3 python3-pil nlohmann-json3-dev
)

if [[ ${1:-} == --list ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
"$(dirname "$0")/../install-missing.sh" "${packages[@]}"
