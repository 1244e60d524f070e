#!/usr/bin/env bash
# One running copy per folder. A second copy started where one runs shows its notice
# and ends with a failed status, touching no file; the first plays on and saves as
# ever. After kill -9 of a copy, a new one starts; so it does after a copy that started
# the system information tool, which lives on, has ended.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"

# The system information tool: it writes down its process number and lives on.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/zarno" "$work/players"
printf '#!/bin/sh\necho $$ >"%s/tool.pid"\nexec sleep 600\n' "$work" >"$work/tool.sh"
chmod +x "$work/tool.sh"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"PATH"="%s"\r\n' \
  "$work/tool.sh" >"$XDG_CONFIG_HOME/zarno/registry.reg"
stop_tool() { [ -s "$work/tool.pid" ] && kill "$(cat "$work/tool.pid")" 2>/dev/null || true; }
trap 'stop_tool; cleanup' EXIT

start_display
start_game "$work/players"
first_pid=$game_pid
before=$(cd "$work/players" && ls -l --time-style=+%s.%N && hex_of zarno1.dat)

(cd "$work/players" && exec "$ZARNO") >"$work/second.log" 2>&1 &
second_pid=$!
answer_box '^ZARNO VORI$'
wait_for_status "$second_pid" "$patience"
[ "$status" -ne 0 ] || fail "the second copy ended with status 0"
[ "$(xdotool search --onlyvisible --name '^Current Player' | wc -l)" -eq 1 ] || fail "a second main window shows"
[ "$(cd "$work/players" && ls -l --time-style=+%s.%N && hex_of zarno1.dat)" = "$before" ] \
  || fail "the second copy touched the files"

# The first copy takes clicks and saves as ever.
kill -0 "$first_pid" || fail "the first copy ended"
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
echo "second copy end-to-end: passed"
