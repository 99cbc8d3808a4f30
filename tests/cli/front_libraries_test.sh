#!/usr/bin/env bash
# klimora-cli itself loads no Qt, nor the font, text-shaping, Unicode and
# graphics libraries that Qt brings: loading them would cost more than
# reading a year. The charts program, which links Qt, shows that the check
# sees them where they are. (ldd comes with every Debian system, in libc-bin.)
# Usage: front_libraries_test.sh KLIMORA_CLI KLIMORA_CLI_CHARTS
set -u
front=$1
charts=$2
gui_stack='lib(Qt6|icu|fontconfig|freetype|harfbuzz|GL|EGL|OpenGL|X11|xcb|xkbcommon|glib)'
failed=0
fail() { echo "FAIL: $*"; failed=1; }

libraries=$(ldd "$front") || fail "ldd could not read $front"
hits=$(grep -E "$gui_stack" <<<"$libraries")
[ -n "$hits" ] && fail "klimora-cli loads: $(awk '{print $1}' <<<"$hits" | tr '\n' ' ')"
grep -q 'libQt6Core' <(ldd "$charts") || fail "the check does not see Qt in $charts"
exit $failed
