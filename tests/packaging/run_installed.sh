#!/usr/bin/env bash
# Inside a virtual X display, from the folder it is started in: starts /usr/bin/pelladon under
# strace, opens the title page's Description topic (Alt+D), goes on to the Results Table and
# opens the chart (Ctrl+G), then ends the program. Passes when the program read Describe.txt from
# the installed help folder and loaded the installed chart module.
#   run_installed.sh <scratch folder>
set -uo pipefail
work=$1
trace="$work/open.trace"

strace -f -qq -e trace=openat -o "$trace" /usr/bin/pelladon &
pid=$!
fail() {
  echo "FAIL: $*"
  kill "$(pgrep -P "$pid")" 2>/dev/null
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
# Continue, give both spouses a birth year 62 years back (the edits take the keyboard in tab
# order after the Show Results Table button; a tab selects an edit's text), Show Results Table,
# then the chart.
xdotool windowfocus --sync "$title" key alt+c
input=$(timeout 20 xdotool search --sync --onlyvisible --name '^Data Input Screen$' 2>/dev/null | head -n 1)
[ -n "$input" ] || fail "Continue did not show the Data Input Screen"
born=$(($(date +%Y) - 62))
xdotool windowfocus --sync "$input" key Tab type "$born"
xdotool key Tab Tab
xdotool type "$born"
xdotool key alt+s
results=$(timeout 20 xdotool search --sync --onlyvisible --name '^Results Table$' 2>/dev/null | head -n 1)
[ -n "$results" ] || fail "Show Results Table did not show the Results Table"
xdotool windowfocus --sync "$results" key ctrl+g
module='openat(.*"/usr/lib/[^"]*/pelladon/pelladon-chart.so", O_RDONLY.*) = [0-9]'
for _ in $(seq 50); do
  grep -q "$module" "$trace" && break
  sleep 0.1
done
grep -q "$module" "$trace" || fail "Ctrl+G did not load the installed chart module"
chart=$(timeout 20 xdotool search --sync --onlyvisible --name '^Plan Chart$' 2>/dev/null | head -n 1)
[ -n "$chart" ] || fail "Ctrl+G did not show the Plan Chart"
# The program itself, strace's child: strace outlives a signal to itself while it traces.
kill "$(pgrep -P "$pid")"
wait "$pid" 2>/dev/null
exit 0
