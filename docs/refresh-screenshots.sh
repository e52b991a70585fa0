#!/usr/bin/env bash
# Puts the pictures the tests took last in place of the README's: the page's from
# build/web/screenshots (tests/web/run.sh), the windows' from build/windows/screenshots (the
# window suite). A test run itself leaves docs/ alone.
#
#   docs/refresh-screenshots.sh   (after ./test.sh, or after the suites of the pictures to refresh)
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
copied=0
for shown in docs/screenshots/*.png; do
    name=$(basename "$shown")
    case $name in
        web-*) taken=build/web/screenshots/$name ;;
        *) taken=build/windows/screenshots/$name ;;
    esac
    if [[ -f $taken ]]; then
        cp "$taken" "$shown"
        copied=$((copied + 1))
    else
        missing+=("$taken")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    printf 'Not taken yet (run the suite that takes it): %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "Copied $copied pictures into docs/screenshots."
