#!/usr/bin/env bash
# Sets up, builds and starts the demonstration: the window "Generic test window"
# opens on the user's display. Where no display answers (no DISPLAY or
# WAYLAND_DISPLAY, or a server that does not respond), it says so and runs the
# demonstration on a virtual display instead, for a short session of what a user
# would do (narrow "Name" until the names end in "...", open "be", sort by "Name"),
# and writes a screenshot of each step into screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh --programs
# Only the programs: the demonstration and the examples, without tests, benchmarks
# or what the package installs, in a build folder of their own (build/ is the test
# command's).
bash scripts/build.sh build-demo -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DTABULON_BUILD_TESTS=OFF -DTABULON_BUILD_BENCHMARKS=OFF -DTABULON_INSTALL=OFF
program="$root/build-demo/StringTruncationDemo"
if [ ! -x "$program" ]; then
	echo "The demonstration is not built." >&2
	exit 1
fi

# display_answers: a Wayland socket is there, or the X server answers.
display_answers() {
	if [ -n "${WAYLAND_DISPLAY:-}" ]; then
		local socket=$WAYLAND_DISPLAY
		if [ "${socket#/}" = "$socket" ]; then
			socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
		fi
		[ -S "$socket" ] && return 0
	fi
	[ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1
}

if display_answers; then
	exec env -u KIT_DISPLAY "$program"
fi

echo "No display answers here (DISPLAY=${DISPLAY:-unset}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-unset})."
echo "Running the demonstration on a virtual display for a short scripted session."

source "$root/tests/e2e/lib/xsession.sh"
source "$root/tests/e2e/lib/demo_driver.sh"
shots="$root/screenshots"
mkdir -p "$shots"
rm -f "$shots"/demo-*.png
# The work folder is removed after a good session, and kept and named otherwise.
e2e_begin run-demo DEMO_PID

# shot NAME WHAT: waits until the window's picture is on the screen, keeps it as
# screenshots/demo-NAME.png and says what it shows.
step=0
shot() {
	step=$((step + 1))
	local file
	file=$(printf '%s/demo-%02d-%s.png' "$shots" "$step" "$1")
	if ! e2e_wait_for "$E2E_STEP_TIMEOUT" shown_on_screen; then
		echo "  (the screen did not settle on the program's picture)"
	fi
	if [ -f "$work/current.screen.png" ]; then
		cp "$work/current.screen.png" "$file"
		echo "  $file: $2"
	fi
}

shown_on_screen() {
	demo_snapshot && e2e_screen_matches "$work"
}

e2e_start_xvfb "$work/xvfb.log"
echo "Virtual display $DISPLAY; screenshots:"
demo_start "$program" "$work"
shot start "the window as it opens"

demo_resize_column 2 50
shot narrowed "\"Name\" narrowed: the names end in \"...\""

demo_click_arrow be || echo "  (the row \"be\" shows no arrow)"
shot opened-be "\"be\" opened"

demo_click_label 2
shot sorted "sorted by \"Name\""

if demo_close_and_wait; then
	echo "Closing the window ended the demonstration (exit status $DEMO_STATUS)."
	result=passed
else
	echo "The demonstration did not end after its window was closed." >&2
	exit 1
fi
