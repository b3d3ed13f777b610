# Helpers for end-to-end tests that drive real programs in real windows on a private
# X server, as a user would: with the pointer and the keyboard (xdotool), looking
# at the screen (screenshots) and closing windows as a window manager does.
# Source it from a test script, after `set -euo pipefail`.
#
# There is no window manager: windows open where the program puts them, and the
# test gives a window the keyboard focus itself.

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# How often a condition is tried again while waiting for it.
E2E_POLL_INTERVAL=0.1
# The screen every test gets: large enough for any of the project's windows.
E2E_SCREEN=1024x768x24

# Under the leak checker (a sanitizer build), what the screen's libraries keep for
# the life of the process is not the program's leak.
export LSAN_OPTIONS="suppressions=$E2E_LIB/../lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# e2e_begin NAME PID_VARIABLE: makes the test's work folder, $work, and arranges
# that on exit the program whose id the named variable holds and the X server are
# stopped, and that the folder is removed after a pass (kept, and named, after a
# failure or with E2E_KEEP set). A passing run ends with result=passed.
e2e_begin() {
	E2E_NAME=$1
	E2E_PID_VARIABLE=$2
	work=$(mktemp -d "${TMPDIR:-/tmp}/$E2E_NAME.XXXXXX")
	result=failed
	trap e2e_cleanup EXIT
}

e2e_cleanup() {
	local pid=${!E2E_PID_VARIABLE:-}
	if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
		kill "$pid" 2>/dev/null || true
		wait "$pid" 2>/dev/null || true
	fi
	e2e_stop_xvfb
	if [ "$result" = passed ] && [ -z "${E2E_KEEP:-}" ]; then
		rm -rf "$work"
	else
		echo "$E2E_NAME: $result; screenshots, dumps and logs are in $work"
	fi
}

# fail MESSAGE: ends the test with the message and the program's output.
fail() {
	echo "$E2E_NAME: $*" >&2
	if [ -f "$work/program.log" ]; then
		echo "--- the program's output:" >&2
		cat "$work/program.log" >&2
	fi
	exit 1
}

# e2e_start_xvfb LOG: starts Xvfb on a display number it picks itself (free, so
# that tests and people's own servers never collide) and exports DISPLAY.
e2e_start_xvfb() {
	local log=$1
	E2E_XVFB_NUMBER_FILE="$log.display"
	: >"$E2E_XVFB_NUMBER_FILE"
	Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp 3>"$E2E_XVFB_NUMBER_FILE" \
		>"$log" 2>&1 &
	E2E_XVFB_PID=$!
	# Xvfb writes the number once it accepts connections.
	if ! e2e_wait_for 10 e2e_xvfb_ready; then
		echo "Xvfb did not start:" >&2
		cat "$log" >&2
		return 1
	fi
	export DISPLAY=":$(head -n 1 "$E2E_XVFB_NUMBER_FILE")"
	unset WAYLAND_DISPLAY
}

e2e_xvfb_ready() {
	kill -0 "$E2E_XVFB_PID" 2>/dev/null && grep -q '^[0-9]' "$E2E_XVFB_NUMBER_FILE"
}

# e2e_stop_xvfb: ends the server started by e2e_start_xvfb, if any.
e2e_stop_xvfb() {
	if [ -n "${E2E_XVFB_PID:-}" ]; then
		kill "$E2E_XVFB_PID" 2>/dev/null || true
		wait "$E2E_XVFB_PID" 2>/dev/null || true
		E2E_XVFB_PID=
	fi
}

# e2e_wait_for SECONDS COMMAND...: runs the command until it succeeds; fails once
# SECONDS have passed by the clock (however long each try takes).
e2e_wait_for() {
	local deadline=$((SECONDS + $1))
	shift
	until "$@"; do
		if [ "$SECONDS" -ge "$deadline" ]; then
			return 1
		fi
		sleep "$E2E_POLL_INTERVAL"
	done
}

# e2e_find_window TITLE: prints the id of the one visible window with exactly that
# title; fails when there is none.
e2e_find_window() {
	local ids
	ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
	[ -n "$ids" ] || return 1
	echo "$ids" | head -n 1
}

# e2e_window_geometry ID: prints "X Y WIDTH HEIGHT" of the window on the screen.
e2e_window_geometry() {
	xdotool getwindowgeometry --shell "$1" |
		awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2}
			END {print x, y, w, h}'
}

# e2e_screenshot ID FILE: what the screen shows of the window, as PNG.
e2e_screenshot() {
	import -silent -window "$1" "png:$2"
}

# e2e_focus ID: gives the window the keyboard focus, as a window manager would on
# a click.
e2e_focus() {
	xdotool windowfocus --sync "$1"
}

# e2e_close ID: asks the window to close, as its close button does.
e2e_close() {
	python3 "$E2E_LIB/close_window.py" "$1"
}

# e2e_image COMMAND ARGS...: the image checks of images.py.
e2e_image() {
	python3 "$E2E_LIB/images.py" "$@"
}

# e2e_require COMMAND...: fails with a clear message when a tool is missing.
e2e_require() {
	local tool
	for tool in "$@"; do
		if ! command -v "$tool" >/dev/null 2>&1; then
			echo "missing tool: $tool (scripts/setup.sh installs it)" >&2
			return 1
		fi
	done
}
