#!/usr/bin/env bash
# Reel-scroll benchmark on a virtual display: wall time of whole games against the
# sum of their pauses, by reel speed. Usage: bench/scroll.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
. "$(dirname "$0")/virtual_display.sh"
cd "$work"
"$build/bench/bench_scroll" 2>/dev/null
