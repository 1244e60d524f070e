#!/usr/bin/env bash
# Start-up benchmark on a virtual display: time from exec to the main window on screen
# and resident memory, over RUNS starts (default 10), as a table of min, median, max.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
runs=${2:-10}
. "$(dirname "$0")/virtual_display.sh"

cd "$work"
for _ in $(seq "$runs"); do
  "$build/bench/startup_probe" "$build/zarno" 2>/dev/null
done >"$work/figures"

stats() { sort -n | awk '{v[NR]=$1} END {printf "%10.1f %10.1f %10.1f\n", v[1], v[int((NR+1)/2)], v[NR]}'; }
printf '%-34s %10s %10s %10s\n' "start-up ($runs runs)" min median max
printf '%-34s ' "exec to window on screen (ms)"; cut -d' ' -f1 "$work/figures" | stats
printf '%-34s ' "resident at window (MiB)"; awk '{print $2/1024}' "$work/figures" | stats
printf '%-34s ' "resident 1 s later (MiB)"; awk '{print $3/1024}' "$work/figures" | stats
