#!/usr/bin/env bash
# Runs the web page's tests in headless Chromium: installs the locked npm packages (no browser
# download: the tests drive Debian's chromium), then node's own test runner over every file.
#
#   tests/web/run.sh [PAGE [BETCALC]]   (build/web/betquery.html and build/native/cli/betcalc)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export BETQUERY_PAGE=$(realpath "${1:-$root/build/web/betquery.html}")
export BETCALC=$(realpath "${2:-$root/build/native/cli/betcalc}")
export BET_WEB_SCREENSHOTS=${BET_WEB_SCREENSHOTS:-$(dirname "$BETQUERY_PAGE")/screenshots}

cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
# Every *.test.mjs here, side by side: one file to a core, and four at least, since a page test
# mostly waits on the browser. The reporter that lists each test ends with the counts of passed
# and failed tests.
files=$(nproc)
((files >= 4)) || files=4
exec node --test --test-concurrency="$files" --test-reporter=spec
