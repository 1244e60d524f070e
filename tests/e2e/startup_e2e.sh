#!/usr/bin/env bash
# The real program started in an empty folder: its window at the top-left corner with
# the empty player's caption, the screen as laid out, and on closing a 40-byte player
# file with the empty tag, zeros and speed 1.
. "$(dirname "$0")/lib.sh"

start_display
mkdir "$work/empty"
start_game "$work/empty"

[ "$(xdotool getwindowname "$window")" = "Current Player       " ] || fail "caption: '$(xdotool getwindowname "$window")'"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "the window is at $X,$Y"

shot="$work/start.png"
capture "$shot"
cp "$shot" "${E2E_SHOTS:-/tmp}/zarno-start.png" 2>/dev/null || true
# Inside the client area: the menu bar lies above it.
# The background's black reel areas show in the three rows above each reel window.
for x in 100 210 320 430 535; do
  dark "$shot" "$x" $((menu + 70)) || fail "the reel area above $x,72: $(pixel "$shot" "$x" $((menu + 70)))"
done
[ "$(pixel "$shot" 7 $((menu + 212)))" = "0,255,255" ] || fail "payline 1's panel: $(pixel "$shot" 7 $((menu + 212)))"
[ "$(pixel "$shot" 7 $((menu + 90)))" = "255,255,255" ] || fail "payline 2's panel: $(pixel "$shot" 7 $((menu + 90)))"
# CREDIT shows "0": one narrow figure of display yellow at the display's left edge.
read -r left right <<<"$(yellow_extent "$shot" 80 $((menu + 25)) 130 27)"
width=$(( right - left + 1 ))
[ "$width" -ge 5 ] && [ "$width" -le 11 ] || fail "CREDIT is $width pixels wide, not one figure"
[ "$left" -le 2 ] || fail "CREDIT starts $left pixels into its display"

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
file="$work/empty/zarno1.dat"
[ -f "$file" ] || fail "no zarno1.dat"
[ "$(stat -c %s "$file")" -eq 40 ] || fail "zarno1.dat is $(stat -c %s "$file") bytes"
expected="0000""00000000""00000000""00000000""00000000""00000000""0100""0000""0000000000000000000000000000"
[ "$(hex_of "$file")" = "$expected" ] || fail "zarno1.dat holds $(hex_of "$file")"
echo "startup end-to-end: passed"
