#!/usr/bin/env bash
# klimora prints nothing of a library's own on standard error: Qt warns at
# start when XDG_RUNTIME_DIR is unset. The window runs offscreen for three
# seconds with a home folder of its own, then is stopped.
set -u
app=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u XDG_RUNTIME_DIR HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$app" 2>"$home/stderr"
status=$?
[ $status -eq 124 ] || { echo "FAIL: klimora ended with status $status before it was stopped"; exit 1; }
[ -s "$home/stderr" ] && { echo "FAIL: klimora wrote to standard error: $(head -3 "$home/stderr")"; exit 1; }
exit 0
