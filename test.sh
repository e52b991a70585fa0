#!/usr/bin/env bash
# Runs every test of the suite from a fresh checkout: installs what is missing; builds the native
# tree (core, betcalc, art check), the same under AddressSanitizer and UBSan, the fuzzers and the
# Windows tree (the programs and their window tests) and the web page; then runs the native
# suites directly, the web page's tests in headless Chromium and the Windows suite under Wine
# inside Xvfb, on several displays at once.
#
# Steps that need nothing of each other run at the same time, each as wide as the machine's
# cores allow. A step's output goes to build/test-logs/<step>.log and is shown whole when the
# step ends; the command ends with the time of every step and the Wine restarts.
set -euo pipefail
cd "$(dirname "$0")"

cores=$(nproc)
# Two or three builds share the cores at a time.
build_jobs=$(((cores + 1) / 2 + 1))
# A window test keeps about one core busy, with its wineserver and display; the page's tests
# run beside them.
displays=$((cores / 3))
((displays >= 1)) || displays=1
((displays <= 6)) || displays=6

logs=$PWD/build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS

# after NAME...: waits until each of the steps has ended; fails unless all of them passed.
after() {
    local name code status=0
    for name in "$@"; do
        until [[ -f $logs/$name.done ]]; do
            sleep 0.2
        done
        read -r code _ <"$logs/$name.done"
        [[ $code == 0 ]] || status=1
    done
    return "$status"
}

# step NAME "NEEDS" COMMAND...: once the steps named in NEEDS have passed, runs the command with
# its output in the step's log, shows the log whole once it ends (never interleaved with another
# step's) and notes its status and time. Without them it notes that it did not run. The summary
# at the end reports every failure.
step() {
    local name=$1 needs=$2 from status
    shift 2
    # shellcheck disable=SC2086 # NEEDS is a list of step names
    if ! after $needs; then
        ended "$name" "- - -"
        return 0
    fi
    from=$SECONDS
    shown "--- $name started at $((from - started)) s"
    "$@" >"$logs/$name.log" 2>&1 </dev/null && status=0 || status=$?
    ended "$name" "$status $((SECONDS - from)) $((from - started))"
    if [[ $status -eq 0 ]]; then
        shown "=== $name passed in $((SECONDS - from)) s" "$logs/$name.log"
    else
        shown "=== $name FAILED (exit status $status) after $((SECONDS - from)) s" \
            "$logs/$name.log"
    fi
}

# ended NAME "STATUS SECONDS FROM": notes a step's end at once, for the steps that wait on it.
ended() {
    echo "$2" >"$logs/$1.part"
    mv "$logs/$1.part" "$logs/$1.done"
}

# shown LINE [LOG]: prints the line and the log, while no other step prints.
shown() {
    {
        flock 3
        echo "$1"
        [[ -z ${2:-} ]] || cat "$2"
    } 3>>"$logs/output.lock"
}

# tree PRESET JOBS [TARGET]: configures and builds one tree.
tree() {
    cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$2" ${3:+--target "$3"}
}

# Every window test runs once: only a test program that Wine never started (no output at all)
# is started again, by the launcher tests/wine/launch.sh, which notes it in the build tree.
window_suite() {
    tests/wine/restarts.sh --clear build/windows &&
        tests/wine/session.sh --displays "$displays" ctest --preset windows
}

# What the native trees need comes first; the rest installs while they build. Only one apt-get
# runs at a time: two would fight over dpkg's lock.
step packages-native "" tests/native/install-deps.sh
readarray -t other_packages < <(
    { tests/wine/install-deps.sh --list; tests/web/install-deps.sh --list; } | sort -u)
step packages "" tests/install-missing.sh "${other_packages[@]}" &
# Each display's prefix is set up (or copied) while the trees build.
step wine-prefixes packages tests/wine/session.sh --displays "$displays" true &

# The native trees, then their suites. The fuzzers have the cores to themselves for their runs:
# the Windows tree and the page build after them.
step build-native packages-native tree native "$build_jobs" &
step build-sanitize packages-native tree sanitize "$build_jobs" &
step build-fuzz packages-native tree fuzz "$build_jobs" &
step test-native build-native ctest --preset native -j "$cores" &
step test-sanitize build-sanitize ctest --preset sanitize -j "$cores" &
{
    after test-native test-sanitize || true
    step test-fuzz build-fuzz ctest --preset fuzz -j "$cores"
} &
{
    after test-fuzz || true
    step build-windows packages tree windows "$cores"
} &
{
    after test-fuzz || true
    # The page first, so that its tests start while the rest of the web tree builds.
    step build-page packages tree web "$build_jobs" betquery
    step build-web build-page tree web "$build_jobs"
} &
step test-windows "build-windows wine-prefixes" window_suite &
# The web page in headless Chromium, against the native betcalc.
step test-web "build-page build-native" \
    tests/web/run.sh build/web/betquery.html build/native/cli/betcalc &
wait

status=0
echo
echo "step             result   seconds  from"
for name in packages-native packages build-native build-sanitize build-fuzz test-native \
    test-sanitize test-fuzz wine-prefixes build-windows build-page build-web test-web \
    test-windows; do
    code=- seconds=- from=-
    [[ ! -f $logs/$name.done ]] || read -r code seconds from <"$logs/$name.done"
    case $code in
        0) verdict=passed ;;
        -) verdict="not run" status=1 ;;
        *) verdict=FAILED status=1 ;;
    esac
    printf '%-16s %-8s %7s  %4s\n' "$name" "$verdict" "$seconds" "$from"
done
echo "all steps: $((SECONDS - started)) s on $cores cores, the window tests on $displays displays"
echo
tests/wine/restarts.sh build/windows
exit $status
