#!/usr/bin/env bash
# klimora-cli render: every chart written at panel size for a real year, the
# percentages printed, and each kind of bad argument refused with status 1.
set -u
# shellcheck source=tests/cli/test_setup.sh
source "$(dirname "$0")/test_setup.sh"
# Width and height from a PNG's header: two big-endian 32-bit numbers at byte 16.
png_size() {
  od -An -tu1 -j16 -N8 "$1" 2>/dev/null |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}'
}

"$cli" render "$weather" --out "$out" --month 3 --half 2 --panel1 irradiation >"$out/stdout" 2>/dev/null ||
  fail "render of a real year exited with $?"
for chart in bioclimatic wind-rose dbt-rh solar; do
  size=$(png_size "$out/$chart.png")
  [ "$size" = "622 415" ] || fail "$chart.png is '$size', not 622 x 415"
done
[ "$(grep -c '^[A-J],' "$out/stdout")" = 10 ] || fail "ten strategy percentages expected"
# The legend range closes the output; it spans at least 18 degrees.
tail -n 1 "$out/stdout" | awk -F, '$1 == "legend" && $3 - $2 >= 18 { ok = 1 } END { exit !ok }' ||
  fail "last line '$(tail -n 1 "$out/stdout")' is not legend,LOWER,UPPER"

# The other charts of panels 1 and 2 take the place of the default ones.
"$cli" render "$weather" --out "$out/other" --panel1 monthly-typical-day --panel2 surfaces --albedo 0.5 \
  >/dev/null 2>&1 || fail "render with --panel1 monthly-typical-day --panel2 surfaces exited with $?"
for chart in wind-rose dbt-rh; do
  [ "$(png_size "$out/other/$chart.png")" = "622 415" ] || fail "other $chart.png is not 622 x 415"
  cmp -s "$out/other/$chart.png" "$out/$chart.png" && fail "the other chart of $chart.png is the default one"
done
"$cli" render "$weather" --out "$out/other-albedo" --panel2 surfaces >/dev/null 2>&1
cmp -s "$out/other/wind-rose.png" "$out/other-albedo/wind-rose.png" &&
  fail "--albedo 0.5 drew the same wall irradiation as the default albedo"
# A database year has no hourly irradiance to put on walls.
"$cli" render --station 1 --panel2 surfaces --out "$out/station-surfaces" >/dev/null 2>"$out/stderr"
[ $? -eq 1 ] && grep -q "^klimora-cli render: --panel2 surfaces needs a weather file" "$out/stderr" ||
  fail "--panel2 surfaces for a station was not refused: $(cat "$out/stderr")"

# A database station draws the half-year asked for: the two halves differ.
for half in 1 2; do
  "$cli" render --station 1 --half $half --out "$out/station-$half" >/dev/null 2>&1 ||
    fail "render of station 1 with --half $half exited with $?"
done
cmp -s "$out/station-1/solar.png" "$out/station-2/solar.png" &&
  fail "--half 1 and --half 2 drew the same solar chart for a station"

# A year far below the chart's temperatures has no hour on it: no percentage
# is printed, as the chart's table shows dashes.
awk -F, -v OFS=, 'NR > 8 { $7 = -45; $8 = -50 } { print }' "$weather" >"$out/frozen.epw"
"$cli" render "$out/frozen.epw" --out "$out/frozen" >"$out/stdout" 2>/dev/null ||
  fail "render of a year off the chart exited with $?"
[ "$(grep -c '^[A-J],[^,]*,$' "$out/stdout")" = 10 ] ||
  fail "a year off the chart printed percentages: $(grep '^[A-J],' "$out/stdout" | head -2)"

# The world map of a file year shows the database's stations: the two
# colourings draw different maps, and neither is the monthly chart.
for by in strategy temperature; do
  "$cli" render "$weather" --panel1 world-map --map-colour $by --out "$out/map-$by" >/dev/null 2>&1 ||
    fail "render with --panel1 world-map --map-colour $by exited with $?"
  [ "$(png_size "$out/map-$by/dbt-rh.png")" = "622 415" ] || fail "the $by world map is not 622 x 415"
done
cmp -s "$out/map-strategy/dbt-rh.png" "$out/map-temperature/dbt-rh.png" &&
  fail "--map-colour strategy and temperature drew the same map"
cmp -s "$out/map-strategy/dbt-rh.png" "$out/dbt-rh.png" && fail "--panel1 world-map drew no map"

for bad in "--month 14" "--half 3" "--elevation 6000" "--periods 1,7" "--panel1 foo" "--panel2 foo" \
  "--albedo 1.5" "--map-colour red" "--bogus"; do
  # shellcheck disable=SC2086
  "$cli" render "$weather" --out "$out" $bad >/dev/null 2>&1
  [ $? -eq 1 ] || fail "'$bad' was not refused with status 1"
done
"$cli" render "$weather" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a render without --out was not refused with status 1"
"$cli" render "$out/missing.epw" --out "$out" >/dev/null 2>"$out/stderr"
[ $? -eq 1 ] || fail "a missing file was not refused with status 1"
# The message: one line each, nothing overwritten by a carriage return, no padding.
if grep -q $'\r' "$out/stderr" || grep -q '^ \| $' "$out/stderr"; then
  fail "the message has carriage returns or padding: $(od -c "$out/stderr" | head -3)"
fi
grep -A1 -Fx "Cannot open the file \"$out/missing.epw\"." "$out/stderr" | grep -qFx "It does not exist." ||
  fail "a missing file's message is: $(cat "$out/stderr")"

# No library's own text reaches standard error: Qt warns when XDG_RUNTIME_DIR
# is unset, and libpng prints "Write Error" when a write fails. A write cut
# short (here by a file size limit of 8 kB, its signal ignored so that the
# write fails as on a full disk) names the file and why and leaves no part of
# it behind.
env -u XDG_RUNTIME_DIR "$cli" render "$weather" --out "$out/quiet" >/dev/null 2>"$out/stderr" ||
  fail "render without XDG_RUNTIME_DIR exited with $?"
[ -s "$out/stderr" ] && fail "a render that worked wrote to standard error: $(head -3 "$out/stderr")"
(
  trap '' XFSZ
  ulimit -f 8
  exec "$cli" render "$weather" --out "$out/limited"
) >/dev/null 2>"$out/stderr"
[ $? -eq 1 ] || fail "a failed write was not refused with status 1"
grep -qi 'libpng\|write error' "$out/stderr" && fail "a failed write printed: $(head -3 "$out/stderr")"
grep -qx "klimora-cli render: cannot write $out/limited/bioclimatic.png: the file would be larger than the system allows" \
  "$out/stderr" || fail "a failed write says: $(cat "$out/stderr")"
[ -z "$(ls -A "$out/limited")" ] || fail "a failed write left files: $(ls "$out/limited")"

touch "$out/a-file"
for bad_out in "$out/a-file:is a file, not a folder" "$out/a-file/charts:a part of its path is a file"; do
  "$cli" render "$weather" --out "${bad_out%%:*}" >/dev/null 2>"$out/stderr"
  [ $? -eq 1 ] && grep -q "^klimora-cli render: --out ${bad_out%%:*} .*${bad_out#*:}" "$out/stderr" ||
    fail "--out ${bad_out%%:*} was not refused saying '${bad_out#*:}': $(cat "$out/stderr")"
done
exit $failed
