#!/usr/bin/env bash
# A prepared player file for Ace with 500 credits: the caption and CREDIT show them,
# and the program left through its "exit" menu item writes the record back unchanged.
# The player file is a symbolic link to a longer file kept elsewhere: the link stays a
# link, and the file it points to keeps every byte after the record.
. "$(dirname "$0")/lib.sh"

start_display
mkdir "$work/ace" "$work/kept"
# Tag 8, length 3, "Ace", games 7, bank 500, won 1234, wagered 2000, invested 600,
# speed 4, win counter on, then zeros to byte 39.
printf '\x08\x00\x03\x00Ace\x07\x00\x00\x00\xf4\x01\x00\x00\xd2\x04\x00\x00\xd0\x07\x00\x00\x58\x02\x00\x00\x04\x00\x01\x00' \
  >"$work/kept/ace.dat"
head -c 12 /dev/zero >>"$work/kept/ace.dat"
head -c 4096 /dev/urandom >>"$work/kept/ace.dat"
ln -s ../kept/ace.dat "$work/ace/zarno1.dat"
before=$(hex_of "$work/kept/ace.dat")
start_game "$work/ace"

[ "$(xdotool getwindowname "$window")" = "Current Player       Ace" ] || fail "caption: '$(xdotool getwindowname "$window")'"
shot="$work/ace.png"
capture "$shot"
# CREDIT shows "500": three figures of display yellow.
read -r left right <<<"$(yellow_extent "$shot" 80 $((menu + 25)) 130 27)"
width=$(( right - left + 1 ))
[ "$width" -ge 28 ] && [ "$width" -le 48 ] || fail "CREDIT is $width pixels wide, not three figures"

# The "&exit" item, by its access key, as a player would choose it.
# The window is gone before the key is released, which xdotool reports as an error.
focus "$window"
xdotool key alt+e 2>/dev/null || true
wait_for_end "$patience"
[ -L "$work/ace/zarno1.dat" ] || fail "the player file is no longer a symbolic link"
[ "$(hex_of "$work/kept/ace.dat")" = "$before" ] || fail "the file changed: $(hex_of "$work/kept/ace.dat" | head -c 100)"
echo "stored player end-to-end: passed"
