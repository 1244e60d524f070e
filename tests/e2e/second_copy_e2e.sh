#!/usr/bin/env bash
# One running copy per folder. A second copy started where one runs shows its notice
# and ends with a failed status, touching no file; the first plays on and saves as
# ever. After kill -9 of a copy, a new one starts; so it does after a copy that started
# the system information tool, which lives on, has ended. A folder the player may write
# and search but not read is held just as surely, whatever runtime folder each copy of
# the player's is started with, or none.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"

# What the folder $1 holds: its listing, or where it may not be read, its player file's
# times; and the player file's bytes.
folder_state() {
  (cd "$1" && { ls -l --time-style=+%s.%N 2>/dev/null || stat -c '%n %s %y %z' zarno1.dat; } && hex_of zarno1.dat)
}
# Starts a second copy in folder $1, where the game runs, through the command after $1
# when one is given, and checks that it is turned away: its notice, status 1, no second
# main window and no file of the folder touched, while the first copy runs on.
second_pid=""
expect_turned_away() {
  local folder=$1 before
  shift
  before=$(folder_state "$folder")
  (cd "$folder" && exec "$@" "$ZARNO") >"$work/second.log" 2>&1 &
  second_pid=$!
  answer_box '^ZARNO VORI$'
  wait_for_status "$second_pid" "$patience"
  second_pid=""
  [ "$status" -eq 1 ] || fail "the second copy ended with status $status"
  [ "$(xdotool search --onlyvisible --name '^Current Player' | wc -l)" -eq 1 ] || fail "a second main window shows"
  [ "$(folder_state "$folder")" = "$before" ] \
    || fail "the second copy touched the files"
  kill -0 "$game_pid" || fail "the first copy ended"
}

# The system information tool: it writes down its process number and lives on.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/zarno" "$work/players"
printf '#!/bin/sh\necho $$ >"%s/tool.pid"\nexec sleep 600\n' "$work" >"$work/tool.sh"
chmod +x "$work/tool.sh"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"PATH"="%s"\r\n' \
  "$work/tool.sh" >"$XDG_CONFIG_HOME/zarno/registry.reg"
stop_tool() { [ -s "$work/tool.pid" ] && kill "$(cat "$work/tool.pid")" 2>/dev/null || true; }
stop_second() { [ -n "$second_pid" ] && kill "$second_pid" 2>/dev/null || true; }
# A lock file that a copy made in /tmp for the sealed folder below goes with the test.
# The sealed folder below is opened again for the cleanup, which a player other than
# root needs to remove it.
tmp_lock=""
sealed=""
tidy_sealed_folder() {
  [ -z "$tmp_lock" ] || rm -f "$tmp_lock"
  [ -z "$sealed" ] || chmod 0700 "$sealed" 2>/dev/null || true
}
trap 'stop_tool; stop_second; tidy_sealed_folder; cleanup' EXIT

start_display
start_game "$work/players"
expect_turned_away "$work/players"

# The first copy takes clicks and saves as ever.
one_coins_then_close "$work/players"

# kill -9 leaves no claim behind.
start_game "$work/players"
kill -9 "$game_pid"
wait_for_game_status "$patience"
start_game "$work/players"

# A copy that started the system information tool: "&about", then "&System Info...".
xdotool mousemove --window "$window" 27 $(( menu / 2 )) click 1
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About vori_zarno$' | head -n1) || fail "no About window"
xdotool mousemove --window "$about" 40 139 click 1
wait_until "$patience" "the tool did not start" test -s "$work/tool.pid"
xdotool windowfocus --sync "$about"
xdotool key Escape
wait_hidden '^About vori_zarno$' "Esc"
"$CLOSE_WINDOW" "$window"
wait_for_end 10
kill -0 "$(cat "$work/tool.pid")" || fail "the tool ended with the game"
start_game "$work/players"
"$CLOSE_WINDOW" "$window"
wait_for_end 10

# A folder of mode 0333 (write and search, no read), and under root the player nobody:
# root reads every folder, so only another user meets this case. Each copy has a home and a
# configuration folder of the player's, and two runtime folders are at hand. No sound
# server answers at PULSE_SERVER, which also keeps libpulse from starting one for the
# player that would outlive the test; TMPDIR keeps the runtime folder that Qt makes for
# a copy started without one in the test's own folder.
home="$work/nobody"
sealed="$work/sealed"
mkdir -p "$home/config" "$home/tmp" "$home/run1" "$home/run2" "$sealed"
tmp_lock="/tmp/zarno-folder-$(stat -c %d-%i "$sealed").lock"
write_player "$sealed/zarno1.dat" 0 0 0 0 0
chmod 0600 "$sealed/zarno1.dat"
chmod 0700 "$home/run1" "$home/run2"
as_nobody=(env -u XDG_RUNTIME_DIR HOME="$home" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp"
  PULSE_SERVER="unix:$home/no-sound")
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home" "$sealed"
  as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups "${as_nobody[@]}")
fi
chmod 0333 "$sealed"
# The test's folder lets the player through to these, and shows it nothing else.
chmod 0711 "$work"
not "${as_nobody[@]}" ls "$sealed" 2>/dev/null || fail "the player can read the sealed folder"

# A copy started without a runtime folder holds the folder against one started with one.
start_game "$sealed" "${as_nobody[@]}"
expect_turned_away "$sealed" "${as_nobody[@]}" XDG_RUNTIME_DIR="$home/run1"
one_coins_then_close "$sealed"

# And one started with a runtime folder, against one with another and one without.
start_game "$sealed" "${as_nobody[@]}" XDG_RUNTIME_DIR="$home/run1"
expect_turned_away "$sealed" "${as_nobody[@]}" XDG_RUNTIME_DIR="$home/run2"
expect_turned_away "$sealed" "${as_nobody[@]}"
"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
echo "second copy end-to-end: passed"
