# Steps of the end-to-end tests of the program's ends (signals, a lost display, a second
# copy, a run-time error), over those of lib.sh, which is sourced first.

# Waits at most $2 seconds for the program $1 (a background job of this script) to end,
# and sets $status to its exit status.
wait_for_status() { wait_until "$2" "the program did not end" ended_with_status "$1"; }

# Waits at most $1 seconds for the game started by start_game to end; sets $status.
wait_for_game_status() {
  wait_for_status "$game_pid" "$1"
  game_pid=""
}

# The stops of two games at 1 credit on one line that win nothing, for ZARNO_TEST_STOPS.
two_losing_games="2,3,2,2,2;3,4,3,3,3"

# COINS, then the two games of $two_losing_games, each to its end: 18 credits left.
play_two_losing_games() {
  click_at 492 380 # COINS
  click_at 50 420  # BET 1
  wait_for_reels 2 3 2 2 2
  click_at 50 420
  wait_for_reels 3 4 3 3 3
}

# Fails unless player file $1 holds games, bank, won, wagered, invested as in $2, and its
# books balance: bank - invested = won - wagered.
expect_player() {
  local games bank won wagered invested
  [ "$(stat -c %s "$1")" -ge 26 ] || fail "the player file holds no record"
  read -r games bank won wagered invested <<<"$(player_totals "$1")"
  [ "$games $bank $won $wagered $invested" = "$2" ] \
    || fail "the player file holds games, bank, won, wagered, invested: $games $bank $won $wagered $invested"
  [ $(( bank - invested )) -eq $(( won - wagered )) ] || fail "the books do not balance"
}

# Waits for a message box titled $1 and answers it with Enter.
answer_box() {
  local box
  box=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1) || fail "no box titled $1"
  xdotool windowfocus --sync "$box"
  xdotool key Return
}

# The screen's current size, as WIDTHxHEIGHT.
screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }

# Lets the screen offer 800 x 600 beside its own size, so that start-up really switches.
offer_800_by_600() {
  xrandr --newmode 800x600_60 40.00 800 840 968 1056 600 601 605 628
  xrandr --addmode screen 800x600_60
}

# Starts the game in folder $1 with a folder in the place of zarno1.dat, so that its load
# ends in a run-time error; its output goes to $work/game.log.
start_with_unreadable_player() {
  mkdir -p "$1/zarno1.dat"
  (cd "$1" && exec "$ZARNO") >"$work/game.log" 2>&1 &
  game_pid=$!
}

# Fails unless the game started by start_with_unreadable_player in folder $1 ended as a
# run-time error ends ($status set): a failed status, the error's line naming the file,
# the screen given its own mode back, and no file written. $2 says how it was ended.
expect_load_error_end() {
  [ "$status" -eq 1 ] || fail "$2: exit status $status"
  grep -qxF "zarno: zarno1.dat: Run-time error '75': Path/File access error" "$work/game.log" \
    || fail "no error line: $(cat "$work/game.log")"
  [ "$(screen_size)" = "1024x768" ] || fail "the screen was left at $(screen_size)"
  [ -d "$1/zarno1.dat" ] && [ "$(ls -A "$1")" = "zarno1.dat" ] || fail "files changed: $(ls -A "$1")"
}
