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
# How long one step may take to show its effect, in seconds; a step normally
# settles in a fraction of a second.
E2E_STEP_TIMEOUT=20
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
# that tests and people's own servers never collide) and exports DISPLAY. Servers
# started at the same moment can pick the same number, and then one of them ends
# ("server already running") after writing it; so the server must still be alive
# and answer a client before it is taken, or another is started.
e2e_start_xvfb() {
	local log=$1 attempt
	E2E_XVFB_NUMBER_FILE="$log.display"
	for attempt in 1 2 3; do
		: >"$E2E_XVFB_NUMBER_FILE"
		Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp 3>"$E2E_XVFB_NUMBER_FILE" \
			>"$log" 2>&1 &
		E2E_XVFB_PID=$!
		# Xvfb writes the number once it accepts connections.
		if e2e_wait_for 10 e2e_xvfb_ready && e2e_wait_for 5 e2e_xvfb_answers; then
			export DISPLAY=":$(head -n 1 "$E2E_XVFB_NUMBER_FILE")"
			unset WAYLAND_DISPLAY
			return 0
		fi
		e2e_stop_xvfb
	done
	echo "Xvfb did not start:" >&2
	cat "$log" >&2
	return 1
}

e2e_xvfb_ready() {
	kill -0 "$E2E_XVFB_PID" 2>/dev/null && grep -q '^[0-9]' "$E2E_XVFB_NUMBER_FILE"
}

# The server that wrote the number is the one answering on it (not one that ended).
e2e_xvfb_answers() {
	kill -0 "$E2E_XVFB_PID" 2>/dev/null \
		&& xdpyinfo -display ":$(head -n 1 "$E2E_XVFB_NUMBER_FILE")" >/dev/null 2>&1 \
		&& kill -0 "$E2E_XVFB_PID" 2>/dev/null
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

# e2e_snapshot DUMP WINDOW FOLDER: copies the program's latest dump (DUMP.state and
# DUMP.png, which the program writes together) into FOLDER/current.{state,dump.png}
# and takes a screenshot of the window into FOLDER/current.screen.png; fails when
# there is no dump yet or a new one came in while copying.
e2e_snapshot() {
	local dump=$1 window=$2 folder=$3
	[ -f "$dump.state" ] && [ -f "$dump.png" ] || return 1
	cp "$dump.state" "$folder/current.state.before"
	cp "$dump.png" "$folder/current.dump.png"
	cp "$dump.state" "$folder/current.state"
	# The picture belongs to the state only when no new dump came in between.
	cmp -s "$folder/current.state.before" "$folder/current.state" || return 1
	e2e_screenshot "$window" "$folder/current.screen.png" 2>/dev/null
}

# e2e_popup_snapshot DUMP WINDOW FOLDER: as e2e_snapshot, for a program whose
# pop-ups (a menu, a tool tip) are windows of their own over its window: its state
# says whether they are shown ("menu_open 1", "tip_shown 1") and where (the lines
# "menu" and "tip": their frames on the screen), and DUMP.menu.png and DUMP.tip.png
# are their pictures. The screenshot is what the screen shows where the window
# lies; the expected picture is the window's with the shown pop-ups' laid over it
# at their places.
e2e_popup_snapshot() {
	local dump=$1 window=$2 folder=$3
	[ -f "$dump.state" ] && [ -f "$dump.png" ] || return 1
	cp "$dump.state" "$folder/current.state.before"
	cp "$dump.png" "$folder/current.dump.png"
	local popup shown_popups=
	for popup in menu tip; do
		if e2e_popup_shown "$popup" "$folder/current.state.before"; then
			cp "$dump.$popup.png" "$folder/current.$popup.png" || return 1
			shown_popups="$shown_popups $popup"
		fi
	done
	cp "$dump.state" "$folder/current.state"
	cmp -s "$folder/current.state.before" "$folder/current.state" || return 1

	local x y width height
	read -r x y width height <<<"$(e2e_window_geometry "$window")"
	import -silent -window root -crop "${width}x${height}+${x}+${y}" +repage \
		"png:$folder/current.screen.png" 2>/dev/null || return 1
	for popup in $shown_popups; do
		e2e_overlay "$folder" "$popup" "$x" "$y"
	done
}

# e2e_popup_shown NAME STATE: the state file says the pop-up (menu or tip) is shown.
e2e_popup_shown() {
	local flag=tip_shown
	[ "$1" = menu ] && flag=menu_open
	[ "$(awk -v name="$flag" '$1 == name { print $2; exit }' "$2")" = 1 ]
}

# e2e_overlay FOLDER NAME X Y: lays the pop-up's picture over the expected one at
# its place (the state's frame NAME) in the window at X, Y on the screen.
e2e_overlay() {
	local folder=$1 left top right bottom
	read -r left top right bottom <<<"$(awk -v name="$2" \
		'$1 == name { print $2, $3, $4, $5; exit }' "$folder/current.state")"
	convert "$folder/current.dump.png" "$folder/current.$2.png" \
		-geometry "+$((left - $3))+$((top - $4))" -composite "png:$folder/current.dump.png"
}

# e2e_screen_matches FOLDER: the screenshot of the last snapshot in FOLDER shows
# exactly the program's own picture; otherwise e2e_mismatch says how it differs.
e2e_screen_matches() {
	local difference
	difference=$(e2e_image diff "$1/current.screen.png" "$1/current.dump.png") || {
		e2e_mismatch="screen and picture differ in size: $difference"
		return 1
	}
	if [ "$difference" != 0 ]; then
		e2e_mismatch="screen and picture differ (pixels, then their box): $difference"
		return 1
	fi
}

# e2e_settle NAME SNAPSHOT CHECK...: waits until a snapshot taken by the command
# SNAPSHOT shows on the screen exactly the program's own picture and the check holds
# for it; keeps both pictures and the state in $work as NN-NAME.*, numbered in step
# order. Fails the test when the program ends or the step does not settle in
# E2E_STEP_TIMEOUT seconds.
e2e_step_number=0
e2e_settle() {
	local name=$1 snapshot=$2
	shift 2
	e2e_step_number=$((e2e_step_number + 1))
	local label
	label=$(printf '%02d-%s' "$e2e_step_number" "$name")
	e2e_mismatch=
	local ok=true
	e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_settled "$snapshot" "$@" || ok=false
	local kind
	for kind in screen.png dump.png state; do
		if [ -f "$work/current.$kind" ]; then
			cp "$work/current.$kind" "$work/$label.$kind"
		fi
	done
	$ok || fail "step $name did not settle: ${e2e_mismatch:-the check failed}"
	echo "$E2E_NAME: $name: the screen shows the program's picture"
}

e2e_settled() {
	local snapshot=$1
	shift
	local pid=${!E2E_PID_VARIABLE:-}
	[ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || fail "the program ended early"
	"$snapshot" || { e2e_mismatch="no picture yet"; return 1; }
	e2e_screen_matches "$work" || return 1
	e2e_mismatch="the screen matches, but the step's effect is missing"
	"$@"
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
