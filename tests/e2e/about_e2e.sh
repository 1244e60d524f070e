#!/usr/bin/env bash
# The About window on the real program: "&about" opens it at 2805 twips outer height
# (187 pixels; on a bare X server without a window manager that is the client area) with
# the main window disabled behind it. "&System Info..." starts the tool that the registry
# file's "PATH" names, a script in a folder whose name holds a blank and a ';', as that
# one program; Esc closes the window and the main window takes clicks again. With a
# "PATH" that cannot run, the notice shows and the About window stays open.
. "$(dirname "$0")/lib.sh"

start_display
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/zarno" "$work/players" "$work/sys info;x" "$work/x"
tool="$work/sys info;x/info.sh"
tool_with_decoys "$tool" "$work/sys" "$work/x/info.sh"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"PATH"="%s"\r\n' "$tool" \
  >"$XDG_CONFIG_HOME/zarno/registry.reg"

# Chooses "&about" on the menu bar; sets $about to the About window.
open_about() {
  xdotool mousemove --window "$window" 27 $(( menu / 2 )) click 1
  about=$(wait_for_window '^About vori_zarno$' "About window") || exit 1
}
# "&System Info..." at 120, 1920 twips.
system_info() { xdotool mousemove --window "$about" 40 139 click 1; }

start_game "$work/players"
open_about
eval "$(xdotool getwindowgeometry --shell "$about")"
[ "$HEIGHT" -eq 187 ] || fail "the About window is $HEIGHT pixels high"
[ "$WIDTH" -eq 382 ] || fail "the About window is $WIDTH pixels wide"
if [ -n "${E2E_SHOTS:-}" ]; then import -window root "$E2E_SHOTS/about-opened.png"; fi

# COINS behind it takes no click: one_coins_then_close below finds one COINS only.
click_at 491 398

system_info
expect_tool_ran_alone
# System Info's handler ends with the start of the program, which has run by now.
shown_window '^About vori_zarno$' >/dev/null || fail "the About window closed"

focus "$about"
xdotool key Escape
wait_hidden '^About vori_zarno$' "Esc"
# The main window takes clicks again.
one_coins_then_close "$work/players"

# A "PATH" that cannot run: the notice, titled with the application's title; the About
# window stays open.
rm "$work/marker"
chmod -x "$tool"
start_game "$work/players"
open_about
system_info
notice=$(wait_for_window '^vori_zarno$' "notice") || exit 1
if [ -n "${E2E_SHOTS:-}" ]; then import -window root "$E2E_SHOTS/about-notice.png"; fi
focus "$notice"
xdotool key Return
wait_hidden '^vori_zarno$' "the notice's OK"
shown_window '^About vori_zarno$' >/dev/null || fail "the About window closed with the notice"
# The notice comes once the start has failed: nothing that start began can be pending.
[ ! -e "$work/marker" ] && [ ! -e "$work/decoy" ] || fail "something ran"
"$CLOSE_WINDOW" "$about"
wait_hidden '^About vori_zarno$' "the close box"
"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
echo "about end-to-end: passed"
