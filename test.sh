#!/usr/bin/env bash
# Runs every test of the suite from a fresh checkout: installs what is missing; builds the native
# tree (core, betcalc, art check), the same under AddressSanitizer and UBSan, the fuzzers and the
# Windows tree (the programs and their window tests) and the web page; then runs the native
# suites directly, the web page's tests in headless Chromium and the Windows suite under Wine
# inside Xvfb.
set -euo pipefail
cd "$(dirname "$0")"

tests/wine/install-deps.sh
tests/web/install-deps.sh

jobs=$(nproc)
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

status=0
ctest --preset native -j "$jobs" || status=1
ctest --preset sanitize -j "$jobs" || status=1
ctest --preset fuzz -j "$jobs" || status=1
# The web page in headless Chromium, against the native betcalc.
tests/web/run.sh build/web/betquery.html build/native/cli/betcalc || status=1
# Every window test runs once: only a test program that Wine never started (no output at all)
# is started again, by the launcher tests/wine/launch.sh, which notes it in the build tree.
tests/wine/restarts.sh --clear build/windows
tests/wine/session.sh ctest --preset windows || status=1
tests/wine/restarts.sh build/windows
exit $status
