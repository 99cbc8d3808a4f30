# Shared start of the klimora-cli test scripts, sourced with the program and
# the shared folder as $1 and $2: sets cli, weather (a real year; the script
# exits 77, skipped, when the shared years are absent), out (a temporary
# folder removed at exit), failed and fail MESSAGE.
cli=$1
weather=$2/weather/DEU_BY_Munich-Theresienwiese.108650_TMYx.epw
[ -f "$weather" ] || { echo "shared weather years absent"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
