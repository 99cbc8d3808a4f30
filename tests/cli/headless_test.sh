#!/usr/bin/env bash
# Commands that draw nothing start no GUI application: under a platform that
# does not exist (which a GUI application would abort on) they still work.
# No command lets Qt's own notes reach standard error.
set -u
# shellcheck source=tests/cli/test_setup.sh
source "$(dirname "$0")/test_setup.sh"

run_without_platform() {
  QT_QPA_PLATFORM=no-such-platform "$cli" "$@" >"$out/stdout" 2>"$out/stderr"
}
for command in "stats $weather" "db list" "--help" "surfaces $weather"; do
  # shellcheck disable=SC2086
  run_without_platform $command || fail "'$command' exited with $? without a GUI platform"
  [ -s "$out/stderr" ] && fail "'$command' wrote to standard error: $(head -3 "$out/stderr")"
  [ -s "$out/stdout" ] || fail "'$command' printed nothing"
done
run_without_platform db list && grep -q '^index,region' "$out/stdout" || fail "db list printed no table"

# A command that draws starts Qt's offscreen platform without a runtime
# folder, which Qt notes on standard error unless klimora-cli keeps it quiet.
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$cli" render "$weather" --out "$out/charts" \
  >/dev/null 2>"$out/stderr" || fail "render exited with $?"
[ -s "$out/stderr" ] && fail "render wrote to standard error: $(head -3 "$out/stderr")"
env -u XDG_RUNTIME_DIR "$cli" stats --station 1 >/dev/null 2>"$out/stderr" || fail "stats --station exited with $?"
[ -s "$out/stderr" ] && fail "stats --station wrote to standard error: $(head -3 "$out/stderr")"
exit $failed
