#!/usr/bin/env bash
# Installs the Debian packages that the native trees need (native, sanitize, fuzz: compilers,
# GoogleTest, Google Benchmark, JSON for Modern C++), when any is missing: as root with apt-get,
# otherwise through sudo. With --list it names them instead, one a line.
set -euo pipefail

packages=(
    cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    python3 nlohmann-json3-dev
)

if [[ ${1:-} == --list ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
"$(dirname "$0")/../install-missing.sh" "${packages[@]}"
