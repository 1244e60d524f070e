#!/usr/bin/env bash
# A player switch held through a free-games feature, while DOUBLE UP is clicked as fast
# as an auto-clicker clicks, in the test build whose draws are known: three scatters on
# 20 paylines at 1 credit (100), fifteen free games without a win, then a gamble ball on
# red. The switch to slot 2 is chosen during the feature; DOUBLE UP is clicked 1 ms apart
# from two games before its end until it has ended. A gamble opened there is on slot 1's
# total: RED wins it and TAKE WIN pays it, and only then is the switch made. The feature
# and the gamble book into slot 1; slot 2's file stays as it was written.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
. "$(dirname "$0")/gamble_lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="$(feature_stops);ball 3"

# The count of free games left, under the reels during the feature (client area: x, y,
# width, height).
count_area="90 378 350 42"
# True when capture $1 shows another count of free games left than $work/count.png, which
# it then becomes.
count_moved() {
  differs_from "$1" "$work/count.png" $count_area || return 1
  cp "$1" "$work/count.png"
}
# True when capture $1 shows the feature ended: the gamble's panel open, or BET 1 back.
feature_over() { panel_shown "$1" || red_face_lit "$1" 50 420; }

start_display
mkdir "$work/game"
write_player "$work/game/zarno1.dat" 50 1000 0 100000 101000
write_player "$work/game/zarno2.dat" 7 500 100 200 600 Bea
cp "$work/game/zarno2.dat" "$work/slot2-record"
start_game "$work/game"
press_play 403 "PLAY 20"
click_at 50 420 # BET 1
wait_for_screen "the BET buttons did not hide for the feature" deck_shows
cp "$screen" "$work/count.png"
wait_for_screen "the count of free games left did not show" count_moved

# Slot 2's button, then O.K.: the switch waits for the feature's end.
open_options
options_slot 2
options_ok
wait_hidden '^Zarno Options$' "O.K."
named "$window" "Current Player       " || fail "the switch did not wait for the feature: caption '$seen'"

# 15 games left when the count showed; the clicks start at 2 (at 1 should the options
# steps have outlasted a game), a few seconds before the end.
for left in $(seq 14 -1 2); do
  wait_for_screen "the count of free games left did not move on to $left" count_moved
done
start_clicking 583 400 # DOUBLE UP
wait_until "$patience" "no burst of clicks was sent" test -e "$work/clicked"
on_screen deck_shows || fail "the feature had ended before the clicks began"
wait_for_screen "the feature did not end" feature_over
stop_clicking
wait_for_settled "the main window did not settle after the feature"
cp "$screen" "${E2E_SHOTS:-/tmp}/zarno-switch-behind-gamble.png" 2>/dev/null || true

slot1="51 1080 100 100020 101000"
if panel_shown "$screen"; then
  cp "$screen" "$work/open.png"
  red_button # the ball rests on 4: red, 200 at risk
  wait_for_screen "RED did not end in a win with the ball on 4" won_on 4 "$work/open.png"
  take_win
  wait_for_screen "TAKE WIN left the panel open" not_shown
  slot1="51 1180 200 100020 101000"
fi
wait_until "$patience" "the switch to slot 2 was not made" named "$window" "Current Player       BEA"

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
cmp -s "$work/slot2-record" "$work/game/zarno2.dat" \
  || fail "slot 2's record changed: games, bank, won, wagered, invested $(player_totals "$work/game/zarno2.dat")"
expect_player "$work/game/zarno1.dat" "$slot1"
echo "switch behind the gamble end-to-end: passed"
