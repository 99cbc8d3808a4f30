#!/usr/bin/env bash
# klimora-cli surfaces: the CSV table of a real year (header, twelve months
# and the year, three decimals), the albedo's effect, and bad arguments
# refused with status 1.
set -u
# shellcheck source=tests/cli/test_setup.sh
source "$(dirname "$0")/test_setup.sh"

"$cli" surfaces "$weather" >"$out/default.csv" 2>/dev/null || fail "surfaces of a real year exited with $?"
[ "$(head -1 "$out/default.csv")" = "month,N,NE,E,SE,S,SW,W,NW" ] || fail "header is '$(head -1 "$out/default.csv")'"
[ "$(cut -d, -f1 "$out/default.csv" | tail -n +2 | tr '\n' ' ')" = "1 2 3 4 5 6 7 8 9 10 11 12 year " ] ||
  fail "rows are not the months 1..12 and year"
grep -vq '^month' "$out/default.csv" && ! tail -n +2 "$out/default.csv" | grep -qvE '^[0-9a-z]+(,[0-9]+\.[0-9]{3}){8}$' ||
  fail "a row is not eight values with three decimals"
# Munich: over the year the south wall gets the most and the north wall the least.
awk -F, '$1 == "year" { exit !($6 > $4 && $6 > $8 && $2 < $4 && $2 < $8) }' "$out/default.csv" ||
  fail "the year row does not favour S over E and W over N"
# A brighter ground adds the same reflected amount to every wall: albedo 0.6
# instead of 0.2 adds 0.4 x half the mean daily global.
"$cli" surfaces "$weather" --albedo 0.6 >"$out/bright.csv" 2>/dev/null || fail "--albedo 0.6 exited with $?"
paste -d, "$out/default.csv" "$out/bright.csv" | awk -F, '$1 == "year" {
  d = $11 - $2; for (i = 3; i <= 9; i++) if ((($(i + 9) - $i) - d)^2 > 0.000004) exit 1; exit !(d > 0.4) }' ||
  fail "a brighter ground did not add the same amount to every wall"

for bad in "--albedo 1.5" "--albedo x" "--albedo" "--bogus"; do
  # shellcheck disable=SC2086
  "$cli" surfaces "$weather" $bad >/dev/null 2>&1
  [ $? -eq 1 ] || fail "'$bad' was not refused with status 1"
done
"$cli" surfaces >/dev/null 2>&1
[ $? -eq 1 ] || fail "surfaces without a file was not refused with status 1"
"$cli" surfaces "$out/missing.epw" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing file was not refused with status 1"
exit $failed
