#!/usr/bin/env bash
# A winning game on the real window, in the test build whose stops are known: ten
# paylines at one credit, runs of three on paylines 7 and 10. Payline 7 is shown first,
# its segments drawn in its colour (pure red) in the gaps between the reels and beside
# them, blinking against its number panel.
. "$(dirname "$0")/lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="1,1,21,18,1"

start_display
mkdir "$work/game"
start_game "$work/game"
coins_ten_lines_bet_one

# Payline 7's segments lie on the bottom row (y 4440 twips, pixel 296): the left stub,
# the gaps between reels 1 and 2 and between 4 and 5, and the right stub. The test waits
# until the line has been seen drawn and then, in a later frame, not drawn; every frame
# that shows the line must show all its segments.
drawn=0 blank=0
line_blinked() {
  if [ "$(pixel "$1" 43 $((menu + 296)))" = "255,0,0" ]; then
    for x in 155 480 595; do
      [ "$(pixel "$1" "$x" $((menu + 296)))" = "255,0,0" ] || fail "segment at $x missing in a frame showing payline 7"
    done
    drawn=$((drawn + 1))
    cp "$1" "${E2E_SHOTS:-/tmp}/zarno-winning-line.png" 2>/dev/null || true
  elif [ "$drawn" -gt 0 ]; then
    blank=$((blank + 1))
  fi
  seen="$drawn frames drawn, $blank blank after them"
  [ "$blank" -gt 0 ]
}
wait_for_screen "payline 7 was not drawn and then blinked off" line_blinked
echo "winning line end-to-end: passed ($drawn frames drawn, $blank blank)"
