#!/usr/bin/env bash
# Inside a virtual X display, from the folder it is started in: starts /usr/bin/pelladon under
# strace, opens the title page's Description topic (Alt+D) and leaves by Exit (Alt+E). Passes
# when the program read Describe.txt from the installed help folder and ended with exit code 0.
#   run_installed.sh <scratch folder>
set -uo pipefail
work=$1
trace="$work/open.trace"

strace -f -qq -e trace=openat -o "$trace" /usr/bin/pelladon &
pid=$!
fail() {
  echo "FAIL: $*"
  kill "$pid" 2>/dev/null
  exit 1
}

title=$(timeout 20 xdotool search --sync --onlyvisible --name '^Title Page$' 2>/dev/null | head -n 1)
[ -n "$title" ] || fail "no Title Page window"
xdotool windowfocus --sync "$title" key alt+d
for _ in $(seq 50); do
  grep -q 'openat(.*"/usr/share/pelladon/help/Describe.txt", O_RDONLY.*) = [0-9]' "$trace" && break
  sleep 0.1
done
grep -q 'openat(.*"/usr/share/pelladon/help/Describe.txt", O_RDONLY.*) = [0-9]' "$trace" ||
  fail "Alt+D did not open /usr/share/pelladon/help/Describe.txt; help files tried: $(grep -o '"[^"]*Describe.txt"[^=]*= [-0-9A-Z]*' "$trace" | tr '\n' ' ')"
xdotool windowfocus --sync "$title" key alt+e
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
