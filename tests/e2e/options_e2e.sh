#!/usr/bin/env bash
# The options window on the real program: opened from the menu bar, a name typed and
# entered, each notice answered, closed with O.K.; the main window's caption shows the
# name in capitals, and after the close box slot 1's file holds the name as typed and
# the other five slots' files exist.
. "$(dirname "$0")/lib.sh"

start_display
mkdir "$work/players"
start_game "$work/players"

open_options
# The empty player has played no games: the opening's notice.
answer_notice "opening"
eval "$(xdotool getwindowgeometry --shell "$options")"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "the options window is at $X,$Y"
if [ -n "${E2E_SHOTS:-}" ]; then import -window root "$E2E_SHOTS/options-opened.png"; fi

# The main window is disabled behind it: COINS, the "&exit" item's access key and the
# close box reach no handler (the file below shows no credit, the program runs on).
click_at 491 398
focus "$window"
xdotool key alt+e
"$CLOSE_WINDOW" "$window"

# The name box, then the name and Enter; the switch's notice for a player without games.
options_name_box
xdotool type --delay 50 "Ann"
xdotool key Return
answer_notice "name entered"
# The program has handled the name's keys, which came after the close request: a close
# acted on would have left them unhandled.
kill -0 "$game_pid" 2>/dev/null || fail "the disabled main window let the program end"
named "$window" "Current Player       ANN" || fail "caption: '$seen'"
if [ -n "${E2E_SHOTS:-}" ]; then import -window root "$E2E_SHOTS/options-named.png"; fi

# "O.K. Close Options" hides the window.
options_ok
wait_hidden '^Zarno Options$' "O.K."

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
file="$work/players/zarno1.dat"
[ "$(stat -c %s "$file")" -eq 40 ] || fail "zarno1.dat is $(stat -c %s "$file") bytes"
# Tag 8, three characters, "Ann" as typed, no games, no credits, speed 1, counter off.
expected="0800""0300""416e6e""00000000""00000000""00000000""00000000""00000000""0100""0000""000000000000000000"
[ "$(hex_of "$file")" = "$expected" ] || fail "zarno1.dat holds $(hex_of "$file")"
# The other slots were read at the opening, which creates a missing file: an empty player.
for slot in 2 3 4 5 6; do
  file="$work/players/zarno$slot.dat"
  [ -f "$file" ] || fail "no zarno$slot.dat"
  [ -z "$(tr -d '\0' <"$file")" ] || fail "zarno$slot.dat holds $(hex_of "$file")"
done
echo "options end-to-end: passed"
