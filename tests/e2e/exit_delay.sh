#!/usr/bin/env bash
# How soon a program ends once its last window has: on every way of quitting (the
# window manager's close, Ctrl+Q, command+Q, each also with a pop-up menu or a tool
# tip open, and the demonstration saving its header as it ends) the process must
# be gone within 100 ms of its window, on a private X server. The window's own end
# is timed too, and both are printed.
#
# Usage: exit_delay.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
e2e_require Xvfb xdotool python3

# The longest a process may outlive its last window, in milliseconds. A sanitized
# build checks the whole heap for leaks as it exits, which takes a time of its
# own; its bound only catches a program that waits for something.
most_after_window=100
if grep -Eq '^TABULON_SANITIZE:[A-Z]*=(address|thread)' "$build/CMakeCache.txt" 2>/dev/null; then
	most_after_window=1000
fi
# How long a quit may take, from the key or the close to the window's end: a
# bound for a program that hangs, not a figure to meet.
most_for_window=5000

pid=
e2e_begin exit_delay pid

now_ms() {
	echo $(($(date +%s%N) / 1000000))
}

# run_and_quit NAME PROGRAM TITLE PREPARE QUIT [ARGS...]: starts the program, runs
# the command PREPARE (a step before quitting, or true), then QUIT, and times the
# window's end and the process's.
run_and_quit() {
	local name=$1 program=$2 title=$3 prepare=$4 quit=$5
	shift 5
	env -u KIT_DISPLAY -u TABULON_DEMO_STATE XDG_CONFIG_HOME="$work/config" \
		"$build/$program" "$@" >"$work/program.log" 2>&1 &
	pid=$!
	e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "$title" >/dev/null ||
		fail "$name: no window titled \"$title\" appeared"
	window=$(e2e_find_window "$title")
	e2e_focus "$window"
	xdotool mousemove --window "$window" 150 120
	$prepare
	local start gone= ended=
	start=$(now_ms)
	$quit
	while [ -z "$ended" ]; do
		if [ -z "$gone" ] && ! xdotool getwindowname "$window" >/dev/null 2>&1; then
			gone=$(now_ms)
		fi
		if ! kill -0 "$pid" 2>/dev/null; then
			ended=$(now_ms)
			[ -n "$gone" ] || gone=$ended
		fi
		[ $(($(now_ms) - start)) -lt "$most_for_window" ] ||
			fail "$name: the program was still running after $most_for_window ms"
	done
	local status=0
	wait "$pid" || status=$?
	pid=
	[ "$status" = 0 ] || fail "$name: the program ended with status $status"
	local after=$((ended - gone))
	echo "exit_delay: $name: the window ended after $((gone - start)) ms, the program $after ms after it"
	[ "$after" -le "$most_after_window" ] ||
		fail "$name: the program ended $after ms after its window (at most $most_after_window)"
}

close_window() {
	e2e_close "$window"
}

ctrl_q() {
	xdotool key ctrl+q
}

command_q() {
	xdotool key alt+q
}

# A press of the secondary button on the demonstration's header opens its menu.
open_header_menu() {
	xdotool mousemove --window "$window" 60 8 click 3
	sleep 0.3
}

# The menu example's T shows its tool tip; a press opens its menu.
show_tip() {
	xdotool key t
	sleep 0.3
}

open_menu() {
	xdotool mousemove --window "$window" 60 50 click 1
	sleep 0.3
}

e2e_start_xvfb "$work/xvfb.log"
demo="Generic test window"
# Every way of quitting for the demonstration; the window manager's close and
# Ctrl+Q with a pop-up open, and for the other programs.
for quit in close_window ctrl_q command_q; do
	run_and_quit "demo, $quit" StringTruncationDemo "$demo" true "$quit"
done
for quit in close_window ctrl_q; do
	run_and_quit "demo with the header menu open, $quit" StringTruncationDemo "$demo" \
		open_header_menu "$quit"
	run_and_quit "menu example with its tool tip shown, $quit" MenuExample \
		"Menu example" show_tip "$quit"
	run_and_quit "menu example with its menu open, $quit" MenuExample "Menu example" \
		open_menu "$quit"
done
run_and_quit "file browser, close_window" FileBrowser "File browser" true close_window \
	"$here"
[ -s "$work/config/tabulon-demo/header" ] ||
	fail "the demonstration did not save its header as it ended"

result=passed
echo "exit_delay: passed"
