#!/usr/bin/env bash
# The Wine launcher against stand-ins for Wine whose behaviour is scripted per attempt: which runs
# it starts again, what it passes on, what it notes in the build tree's restart log.
#
#   launch_test.sh <launch.sh>
set -uo pipefail

launch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A build tree with a program two levels down, as ctest's test programs are.
mkdir -p "$work/tree/tests/program"
touch "$work/tree/CMakeCache.txt"
program=$work/tree/tests/program/probe.exe
touch "$program"
log=$work/tree/wine-restarts.log

# A stand-in for Wine: attempt k (counted in $work/count) does what the k-th word of $PLAN says:
#   silent:N  no output, exit status N     out:N  a line on stdout, exit N
#   err:N     a line on stderr only, exit N  pass:0 a line and GoogleTest's closing line, exit 0
cat >"$work/fake-wine" <<'EOF'
#!/usr/bin/env bash
count=$(( $(cat "$FAKE_DIR/count" 2>/dev/null || echo 0) + 1 ))
echo "$count" >"$FAKE_DIR/count"
read -r -a plan <<<"$PLAN"
step=${plan[count - 1]:-${plan[-1]}}
echo "$*" >>"$FAKE_DIR/args"
case ${step%%:*} in
    silent) ;;
    out) echo "attempt $count of $1" ;;
    err) echo "attempt $count failed" >&2 ;;
    pass) printf 'attempt %s of %s\n[  PASSED  ] 1 test.\n' "$count" "$1" ;;
esac
exit "${step#*:}"
EOF
chmod +x "$work/fake-wine"

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# check <name> <plan> <expected status> <expected runs> <expected log lines> <expected stdout>
#       [program arguments, by default a GoogleTest run]
check() {
    local name=$1 plan=$2 want_status=$3 want_runs=$4 want_logged=$5 want_out=$6
    local args=("${@:7}")
    [[ ${#args[@]} -gt 0 ]] || args=(--gtest_filter=A.B)
    rm -f "$work/count" "$work/args" "$log"
    local out status runs logged
    out=$(FAKE_DIR=$work PLAN=$plan "$launch" "$work/fake-wine" "$program" "${args[@]}" \
        2>"$work/stderr")
    status=$?
    runs=$(cat "$work/count" 2>/dev/null || echo 0)
    logged=0
    [[ -f $log ]] && logged=$(grep -c 'with no output;' "$log")
    [[ $status -eq $want_status ]] || fail "$name: exit status $status, expected $want_status"
    [[ $runs -eq $want_runs ]] || fail "$name: $runs runs, expected $want_runs"
    [[ $logged -eq $want_logged ]] || fail "$name: $logged restart lines, expected $want_logged"
    [[ $out == "$want_out" ]] || fail "$name: stdout '$out', expected '$want_out'"
    if [[ $runs -gt 0 ]] && grep -qvx -- "$program ${args[*]}" "$work/args"; then
        fail "$name: the program did not get its arguments: $(cat "$work/args")"
    fi
}

passed=$'\n[  PASSED  ] 1 test.'
#     name                               plan                       status runs log stdout
check "a passing test runs once"         "pass:0"                   0      1    0   "attempt 1 of $program$passed"
check "a started failure is final"       "out:1 pass:0"             1      1    0   "attempt 1 of $program"
check "stderr alone means it started"    "err:3 pass:0"             3      1    0   ""
check "a test ended early fails"         "out:0 pass:0"             1      1    0   "attempt 1 of $program"
check "a silent death is restarted"      "silent:1 pass:0"          0      2    1   "attempt 2 of $program$passed"
check "so is a silent end with status 0" "silent:0 pass:0"          0      2    1   "attempt 2 of $program$passed"
check "two silent deaths, then a start"  "silent:5 silent:1 pass:0" 0      3    2   "attempt 3 of $program$passed"
check "restart, then a real failure"     "silent:1 out:1 pass:0"    1      2    1   "attempt 2 of $program"
check "at most three attempts"           "silent:7"                 7      3    3   ""
# Listing tests, or a program that is no GoogleTest run, ends without the closing line.
check "a test list is no test run"       "out:0"                    0      1    0   "attempt 1 of $program" --gtest_list_tests
check "nor is a plain program"           "out:0"                    0      1    0   "attempt 1 of $program" -x
check "a plain program may be silent"    "silent:0 out:0"           0      1    0   ""                      -x

# What a restart line says: the program with its arguments, the status, what happened next.
rm -f "$work/count" "$log"
FAKE_DIR=$work PLAN="silent:9 silent:9 silent:9" "$launch" "$work/fake-wine" "$program" -x \
    >/dev/null 2>"$work/stderr"
grep -q "$program -x: exit status 9 with no output; started again (attempt 2 of 3)" "$log" ||
    fail "first restart line: $(head -1 "$log")"
grep -q "gave up after 3 attempts" "$log" || fail "last line: $(tail -1 "$log")"
grep -q "did not start" "$work/stderr" || fail "no word of the restarts on stderr"

# Output reaches the caller while the program still runs, so that a killed test keeps it.
rm -f "$work/count"
cat >"$work/slow-wine" <<'EOF'
#!/usr/bin/env bash
echo early
sleep 5
EOF
chmod +x "$work/slow-wine"
"$launch" "$work/slow-wine" "$program" >"$work/streamed" 2>&1 &
pid=$!
for _ in $(seq 1 30); do
    [[ -s $work/streamed ]] && break
    sleep 0.1
done
[[ $(cat "$work/streamed") == early ]] || fail "output held back until the program ended"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all launcher checks passed"
