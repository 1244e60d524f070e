#!/usr/bin/env bash
# The start-up sound reaches a real sound server: a PulseAudio server of the test's
# own with its null sink, whose monitor is recorded while the game starts. What arrives
# must be a sound about as long as the start-up tune (2.03 s).
. "$(dirname "$0")/lib.sh"

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --start --exit-idle-time=-1 --log-target=file:"$work/pulse.log" 2>/dev/null || fail "no PulseAudio server"
stop_pulse() { pulseaudio --kill 2>/dev/null || true; }
trap 'stop_pulse; cleanup' EXIT
null_sink_ready() { pactl list short sinks 2>/dev/null | grep -q auto_null; }
wait_until "$patience" "no null sink" null_sink_ready

# The recording is raw 16-bit stereo at 44.1 kHz, written as it arrives, so that it can
# be looked at while it grows.
heard=(-t raw -r 44100 -e signed -b 16 -c 2 "$work/heard.raw")
parecord --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 -d auto_null.monitor >"$work/heard.raw" &
recorder=$!
# The null sink wakes a second or two after it is first used; its monitor sends
# nothing before.
wait_until "$patience" "the null sink's monitor sent nothing" test -s "$work/heard.raw"

# True once the recording holds a sound followed by a second of silence: the tune has
# been played to its end.
tune_heard() {
  sox "${heard[@]}" "$work/so-far.wav" silence 1 0.01 1% 2>/dev/null || return 1
  local length peak
  length=$(soxi -D "$work/so-far.wav" 2>/dev/null || echo 0)
  seen="$length s from the first sound"
  awk -v l="$length" 'BEGIN {exit !(l > 1.5)}' || return 1
  peak=$(sox "$work/so-far.wav" -n trim -1 stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
  awk -v p="${peak:-1}" 'BEGIN {exit !(p < 0.01)}'
}

start_display
mkdir "$work/game"
start_game "$work/game"
wait_until "$patience" "the start-up tune was not heard to its end" tune_heard
"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true

sox "${heard[@]}" "$work/sound.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse
length=$(soxi -D "$work/sound.wav" 2>/dev/null || echo 0)
peak=$(sox "$work/sound.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v l="$length" 'BEGIN {exit !(l >= 1.5 && l <= 2.6)}' || fail "heard $length s of sound, not the start-up tune"
awk -v p="${peak:-0}" 'BEGIN {exit !(p >= 0.1)}' || fail "the sound peaks at ${peak:-0} only"
echo "sound end-to-end: passed ($length s heard, peak $peak)"
