#!/usr/bin/env bash
# "cmake --install" puts the programs, the desktop entry, its icon and the
# .epw file type where desktops look for them, and they agree with each
# other: the entry runs the installed program on a file, names the icon
# installed and the file type the MIME package defines for *.epw; the
# installed klimora-cli runs its charts program from where it is installed.
set -u
build=$1
cmake=${2:-cmake}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install exited with $?"; exit 1; }
entry=$prefix/share/applications/klimora.desktop
mime=$prefix/share/mime/packages/klimora-epw.xml
for file in bin/klimora bin/klimora-cli libexec/klimora/klimora-cli-charts share/applications/klimora.desktop \
  share/icons/hicolor/32x32/apps/klimora.png share/mime/packages/klimora-epw.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/klimora" ] || fail "bin/klimora is not executable"
# The installed klimora-cli finds its charts program in libexec/klimora.
"$prefix/bin/klimora-cli" db list 2>&1 | head -1 | grep -qx 'index,region,country,name,latitude,longitude,elevation' ||
  fail "the installed klimora-cli does not run db list: $("$prefix/bin/klimora-cli" db list 2>&1 | head -1)"
grep -qx 'Exec=klimora %f' "$entry" || fail "the entry does not run klimora on a file"
grep -qx 'Icon=klimora' "$entry" || fail "the entry does not name the icon klimora"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
grep -q '<glob pattern="\*.epw"/>' "$mime" || fail "the MIME package does not match *.epw"
grep -qx "MimeType=$type;" "$entry" || fail "the entry does not open '$type' files"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi
exit $failed
