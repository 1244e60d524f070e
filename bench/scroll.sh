#!/usr/bin/env bash
# Reel-scroll benchmark on a virtual display: wall time of whole games against the
# sum of their pauses, by reel speed. Usage: bench/scroll.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
cd "$work"
"$build/bench/bench_scroll" 2>/dev/null
