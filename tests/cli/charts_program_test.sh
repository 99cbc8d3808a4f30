#!/usr/bin/env bash
# klimora-cli hands the commands that draw or use the station database to
# klimora-cli-charts, arguments unchanged: the same pictures, output, messages
# and exit status as the charts program run directly. Copied alone into a
# folder, klimora-cli still reads weather files, and a command that needs the
# missing charts program fails with a message that names it.
# Usage: charts_program_test.sh KLIMORA_CLI SHARED_DIR KLIMORA_CLI_CHARTS
set -u
# shellcheck source=tests/cli/test_setup.sh
source "$(dirname "$0")/test_setup.sh"
charts=$3

# The same call through klimora-cli and directly: stdout, stderr and status.
same_as_direct() {
  "$cli" "$@" >"$out/front.stdout" 2>"$out/front.stderr"
  local front_status=$?
  "$charts" "$@" >"$out/direct.stdout" 2>"$out/direct.stderr"
  local direct_status=$?
  [ $front_status -eq $direct_status ] || fail "'$*': status $front_status, directly $direct_status"
  cmp -s "$out/front.stdout" "$out/direct.stdout" || fail "'$*': standard output differs from the direct run"
  cmp -s "$out/front.stderr" "$out/direct.stderr" || fail "'$*': standard error differs from the direct run"
}

"$cli" render "$weather" --out "$out/front" --half 2 >"$out/front.csv" 2>/dev/null || fail "render exited with $?"
"$charts" render "$weather" --out "$out/direct" --half 2 >"$out/direct.csv" 2>/dev/null
for chart in bioclimatic wind-rose dbt-rh solar; do
  [ -s "$out/front/$chart.png" ] || fail "render through klimora-cli wrote no $chart.png"
  cmp -s "$out/front/$chart.png" "$out/direct/$chart.png" || fail "$chart.png differs from the direct render"
done
cmp -s "$out/front.csv" "$out/direct.csv" || fail "render printed other percentages than the direct render"
grep -q '^A,' "$out/front.csv" || fail "render through klimora-cli printed no percentages"
same_as_direct stats --station 1
same_as_direct render "$out/missing.epw" --out "$out/none"
[ "$(cat "$out/front.stderr")" != "" ] || fail "a missing file gave no message through klimora-cli"
same_as_direct db list

# klimora-cli without its charts program beside it.
mkdir "$out/alone"
cp "$cli" "$out/alone/klimora-cli"
"$out/alone/klimora-cli" stats "$weather" >"$out/alone.csv" 2>"$out/alone.stderr" ||
  fail "stats without the charts program exited with $?"
"$cli" stats "$weather" >"$out/with.csv" 2>/dev/null
cmp -s "$out/alone.csv" "$out/with.csv" || fail "stats without the charts program printed other statistics"
[ -s "$out/alone.stderr" ] && fail "stats without the charts program wrote: $(cat "$out/alone.stderr")"
"$out/alone/klimora-cli" render "$weather" --out "$out/alone-charts" >"$out/alone.stdout" 2>"$out/alone.stderr"
status=$?
[ $status -eq 1 ] || fail "render without the charts program exited with $status, not 1"
grep -q "^klimora-cli: 'render' needs klimora-cli-charts, which is missing" "$out/alone.stderr" ||
  fail "render without the charts program said: $(cat "$out/alone.stderr")"
[ -s "$out/alone.stdout" ] && fail "render without the charts program printed on standard output"
[ -e "$out/alone-charts" ] && fail "render without the charts program made its output folder"
exit $failed
