#!/usr/bin/env bash
# A name typed while a player switch waits for a free-games feature's end, in the test
# build whose draws are known: three scatters on 20 paylines at 1 credit (100), fifteen
# free games without a win. During the feature slot 3 (no player yet) is clicked, then
# "Zed" and Enter typed into the name box: the box takes no entry while the switch
# waits, so Ann keeps her name and the whole feature, and the switch is made at the
# feature's end. Then the box names the new player.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="$(feature_stops)"

start_display
mkdir "$work/game"
write_player "$work/game/zarno1.dat" 1000 10000 50000 100000 60000 Ann
write_player "$work/game/zarno2.dat" 7 500 100 200 600 Two
cp "$work/game/zarno2.dat" "$work/slot2-record"
start_game "$work/game"
press_play 403 "PLAY 20"
click_at 50 420 # BET 1
wait_for_screen "the BET buttons did not hide for the feature" deck_shows

# Ann has played games: the opening shows no notice.
open_options
options_slot 3
options_name_box
xdotool type --delay 50 "Zed"
xdotool key Return
capture "$work/options.png" "$options"
cp "$work/options.png" "${E2E_SHOTS:-/tmp}/zarno-name-while-switch-waits.png" 2>/dev/null || true
options_ok
wait_hidden '^Zarno Options$' "O.K."
on_screen deck_shows || fail "the feature had ended before the name was typed"
named "$window" "Current Player       Ann" || fail "the name renamed the player being left: caption '$seen'"

# The switch to slot 3 is made at the feature's end; the new player has played no games.
# Fifteen games with their scrolls and pauses: the longest wait of the tests.
wait_until $((patience * 5)) "no notice of the switch to slot 3" shown_window '^VORI ZARNO$' >/dev/null
answer_notice "the switch to slot 3"
named "$window" "Current Player       " || fail "the switch to slot 3 was not made: caption '$seen'"

# Now the box takes a name, and it names slot 3's player.
open_options
answer_notice "opening on slot 3"
options_name_box
xdotool type --delay 50 "Zed"
xdotool key Return
wait_until "$patience" "the name did not reach the main window" named "$window" "Current Player       ZED"
options_ok
wait_hidden '^Zarno Options$' "O.K."

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
expect_player "$work/game/zarno1.dat" "1001 10080 50100 100020 60000"
[ "$(head -c 7 "$work/game/zarno1.dat" | tail -c 3)" = "Ann" ] || fail "slot 1's player is named $(hex_of "$work/game/zarno1.dat")"
cmp -s "$work/slot2-record" "$work/game/zarno2.dat" || fail "slot 2's record changed: $(hex_of "$work/game/zarno2.dat")"
# Tag 8, three characters, "Zed" as typed, no games, no credits, speed 1, counter off.
expected="0800""0300""5a6564""00000000""00000000""00000000""00000000""00000000""0100""0000""000000000000000000"
[ "$(hex_of "$work/game/zarno3.dat")" = "$expected" ] || fail "zarno3.dat holds $(hex_of "$work/game/zarno3.dat")"
echo "name while a switch waits end-to-end: passed"
