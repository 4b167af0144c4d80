#!/usr/bin/env bash
# Starts PELLADON in its own folder under xvfb-run, continues from the title page to the Data
# Input screen and back, continues again, closes the title page by its frame's close message while
# the Data Input screen is in front, and expects exit code 0.
#   run_program.sh <program> plain|sanitized <close-window tool>
# Exit code 77 means skipped (no virtual display available, or a sanitized build).
set -uo pipefail

program=$1
build=${2:-plain}
close_window=$3
if [ "$build" = sanitized ]; then
  echo "skipped: the end-to-end run uses the plain build only"
  exit 77
fi
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done
if [ -z "${DISPLAY:-}" ] || [ "${4:-}" != inside ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$build" "$close_window" inside
fi

fail() {
  echo "FAIL: $*"
  kill "$pid" 2>/dev/null
  exit 1
}

# Waits up to 20 s for a visible window of exactly that name; prints its id.
window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

cd "$(dirname "$program")" || exit 1
"$program" &
pid=$!

title=$(window "Title Page")
[ -n "$title" ] || fail "no Title Page window"
echo "Title Page shown (window $title)"

# Continue: the left button below the panel (264, 288, 105 x 33 under the menu bar). Without a
# window manager the window has no frame, so window coordinates are the form's.
xdotool mousemove --window "$title" 316 326 click 1
input=$(window "Data Input Screen")
[ -n "$input" ] || fail "Continue did not show the Data Input Screen"
echo "Data Input Screen shown (window $input)"

# Exit on the Data Input screen (344, 296, 57 x 25) brings the title page back.
xdotool mousemove --window "$input" 372 331 click 1
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the Data Input screen's Exit ended the program"

# Continue again, then close the title page by its frame while the Data Input screen is in front.
xdotool mousemove --window "$title" 316 326 click 1
sleep 0.5
"$close_window" "$title" || fail "could not send the close message"

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when its title page was closed"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
echo "ended with exit code 0"
