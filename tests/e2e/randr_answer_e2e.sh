#!/usr/bin/env bash
# The program asks for its display mode back on its way out even when the X server has
# gone. Its RandR connection then gets no answer, and the process goes on to its own
# end: the server dying under a request already sent, and a request made to a
# connection the server has closed.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
ANSWER=${RANDR_ANSWER:?the RandR probe}

# Starts the probe on a display of its own, its input on a pipe held open by this shell
# (descriptor 4), and waits for its first answer.
start_probe() {
  start_display
  rm -f "$work/ask"
  mkfifo "$work/ask"
  "$ANSWER" <"$work/ask" >"$work/answers" 2>"$work/probe.log" &
  probe_pid=$!
  exec 4>"$work/ask"
  wait_until "$patience" "the probe got no size from the server" grep -q "^size 1024x768$" "$work/answers"
}

# Asks the probe once more, as its last request.
ask_last() {
  echo >&4
  exec 4>&-
}

# True once the probe waits for the server's reply, no longer for its input.
waits_for_reply() { seen=$(cat "/proc/$probe_pid/wchan" 2>/dev/null); [[ $seen == *poll* ]]; }

# Fails unless the probe ended by itself with status 0, its last request unanswered.
expect_no_answer() {
  wait_for_status "$probe_pid" "$patience"
  [ "$status" -eq 0 ] || fail "the probe ended with status $status: $(cat "$work/probe.log")"
  [ "$(tr '\n' ' ' <"$work/answers")" = "size 1024x768 no answer " ] \
    || fail "the probe answered: $(cat "$work/answers")"
}

# The server, stopped, gets the request and dies without answering it.
start_probe
kill -STOP "$xvfb_pid"
ask_last
wait_until "$patience" "the probe did not send its request" waits_for_reply
kill -KILL "$xvfb_pid"
xvfb_pid=""
expect_no_answer
echo "server dying under a request: no answer, the process lives"

# The server is gone before the request is made.
start_probe
kill -KILL "$xvfb_pid"
wait_for_status "$xvfb_pid" "$patience"
xvfb_pid=""
ask_last
expect_no_answer
echo "request to a closed connection: no answer, the process lives"
echo "RandR answer end-to-end: passed"
