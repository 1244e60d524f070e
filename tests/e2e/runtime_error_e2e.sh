#!/usr/bin/env bash
# A run-time error at start-up (a folder in the place of zarno1.dat) on a screen that
# offers 800 x 600: the error's line on the error output naming the file, its message
# box, the screen given back its own mode, a failed exit status, and no file written.
# Then one during a free-games feature, in the test build whose stops are known: from
# the error on nothing runs behind its box, neither the free games nor the player switch
# held for the feature's end, and OK or a stop signal ends the program with nothing
# written.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"

start_display
offer_800_by_600
start_with_unreadable_player "$work/players"
answer_box '^zarno$'
wait_for_game_status "$patience"
expect_load_error_end "$work/players" "OK at the load's run-time error"
echo "run-time error at start-up: passed"

# Three scatters on 20 paylines at 1 credit, then fifteen free games without a win,
# one every 2 to 3 seconds.
export ZARNO_TEST_STOPS="$(feature_stops)"
ZARNO=${ZARNO_SCRIPTED:?the test build}

# The bytes and modification time of the two players' files in folder $1.
players_state() { stat -c '%n %s %y' "$1/zarno1.dat" "$1/zarno2.dat"; cat "$1/zarno1.dat" "$1/zarno2.dat" | hex_of /dev/stdin; }

# In a new folder $1: the feature started; in the options window the switch to slot 2
# clicked (held for the feature's end) and O.K.; then a folder in the place of
# zarno4.dat, and Options again, whose reading of the six slots ends in a run-time
# error. Returns with the error's box up and the files' state in $work/files-at-error.
error_during_feature() {
  mkdir "$1"
  # Player 1 far below the payout control's 90 % returned; player 2 a record of its own.
  write_player "$1/zarno1.dat" 50 1000 0 100000 101000
  write_player "$1/zarno2.dat" 7 500 100 200 600
  start_game "$1"
  press_play 403 "PLAY 20"
  click_at 50 420 # BET 1
  wait_for_screen "the feature did not start" deck_shows
  open_options
  options_slot 2
  options_ok
  wait_hidden '^Zarno Options$' "O.K."
  rm "$1/zarno4.dat"
  mkdir "$1/zarno4.dat"
  xdotool mousemove --window "$window" 230 $(( menu / 2 )) click 1 # Options
  wait_for_window '^zarno$' "run-time error's box" >/dev/null || exit 1
  wait_until "$patience" "no error line" grep -qxF "zarno: zarno4.dat: Run-time error '75': Path/File access error" "$work/game.log"
  players_state "$1" >"$work/files-at-error"
}

# Fails unless the players' files in folder $1 are as they were at the error.
expect_files_unchanged() {
  [ "$(players_state "$1")" = "$(cat "$work/files-at-error")" ] || fail "a player file was written after the error ($2)"
}

# True while the main window shows what $work/behind-box.png holds; fails at the first
# change. Once the span has passed, true no more: the wait below then ends.
unchanged_behind_box() {
  capture "$screen"
  same_pictures "$work/behind-box.png" "$screen" || fail "the main window changed behind the error's box"
  expect_files_unchanged "$1" "behind the box"
  (( ${EPOCHREALTIME//[!0-9]/} >= watch_end ))
}

error_during_feature "$work/ok"
# Nothing plays behind the box: the reels and the free games left stay as they are for
# the time of more than two free games, and no file is written.
wait_for_settled "the main window did not settle behind the error's box"
cp "$screen" "$work/behind-box.png"
watch_end=$(( ${EPOCHREALTIME//[!0-9]/} + 8000000 ))
wait_until "$patience" "the span behind the box did not end" unchanged_behind_box "$work/ok"
answer_box '^zarno$'
wait_for_game_status "$patience"
[ "$status" -eq 1 ] || fail "OK at the feature's run-time error: exit status $status"
expect_files_unchanged "$work/ok" "after OK"
echo "run-time error during the feature, OK: passed"

error_during_feature "$work/term"
kill -s TERM "$game_pid"
wait_for_game_status "$patience"
[ "$status" -eq 1 ] || fail "SIGTERM at the feature's run-time error: exit status $status"
expect_files_unchanged "$work/term" "after SIGTERM"
[ "$(screen_size)" = "1024x768" ] || fail "the screen was left at $(screen_size)"
echo "run-time error end-to-end: passed"
