#!/usr/bin/env bash
# Gamble benchmark on a virtual display: wall time of whole RED and BLACK presses against
# the sum of their pauses. Usage: bench/gamble.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
. "$(dirname "$0")/virtual_display.sh"
cd "$work"
"$build/bench/bench_gamble" 2>/dev/null
