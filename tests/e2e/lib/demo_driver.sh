# Drives the demonstration program in a real window on a private X server as a user
# does: it drags header edges and labels, clicks arrows and rows and types keys with
# xdotool, and learns
# where things are from the picture and state the program writes when
# TABULON_DEMO_DUMP asks for them (see demo/DemoSnapshot.h). Used by the scripted
# session of scripts/run-demo.sh and by the end-to-end test of the demonstration.
# Source it after xsession.sh, with `set -euo pipefail`.

# How long the program may take to end once its window is closed.
DEMO_EXIT_TIMEOUT=20
# The header's mouse watcher looks at the pointer every 50 ms; a drag moves no
# faster than that, as a hand would.
DEMO_DRAG_PAUSE=0.06

DEMO_TITLE="Generic test window"

# demo_start PROGRAM WORK: starts the program with its dumps in WORK and waits for
# its window; sets DEMO_PID and DEMO_WINDOW. The program keeps its header in
# WORK/config (DEMO_CONFIG), never in the user's own configuration, and its output
# goes to WORK/program.log, after that of an earlier start.
demo_start() {
	local program=$1
	DEMO_WORK=$2
	DEMO_DUMP="$DEMO_WORK/dump"
	DEMO_CONFIG="$DEMO_WORK/config"
	rm -f "$DEMO_DUMP.state" "$DEMO_DUMP.png"
	env -u KIT_DISPLAY -u TABULON_DEMO_STATE TABULON_DEMO_DUMP="$DEMO_DUMP" \
		XDG_CONFIG_HOME="$DEMO_CONFIG" "$program" >>"$DEMO_WORK/program.log" 2>&1 &
	DEMO_PID=$!
	e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "$DEMO_TITLE" >/dev/null || {
		echo "no window titled \"$DEMO_TITLE\" appeared" >&2
		return 1
	}
	DEMO_WINDOW=$(e2e_find_window "$DEMO_TITLE")
	e2e_wait_for "$E2E_STEP_TIMEOUT" test -f "$DEMO_DUMP.state"
}

# demo_running: the program has not ended; demo_ended: it has.
demo_running() {
	kill -0 "$DEMO_PID" 2>/dev/null
}
demo_ended() {
	! demo_running
}

# demo_snapshot: copies the program's latest picture and state together into
# $DEMO_WORK/current.{dump.png,state} and takes a screenshot of the window into
# $DEMO_WORK/current.screen.png.
demo_snapshot() {
	e2e_snapshot "$DEMO_DUMP" "$DEMO_WINDOW" "$DEMO_WORK"
}

# demo_popup_snapshot: as demo_snapshot, with the open menu and the shown tool tip
# (windows of their own) laid over the window's picture at their places, and the
# screenshot taken of the screen where the window lies.
demo_popup_snapshot() {
	e2e_popup_snapshot "$DEMO_DUMP" "$DEMO_WINDOW" "$DEMO_WORK"
}

# demo_state NAME: the values of the first state line with that name.
demo_state() {
	awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print; exit }' \
		"$DEMO_WORK/current.state"
}

# demo_column INDEX: "beginX endX width shown" of a column (creation order).
demo_column() {
	awk -v i="$1" '$1 == "column" && $2 == i { print $3, $4, $5, $6 }' \
		"$DEMO_WORK/current.state"
}

# demo_row NAME: "index level expanded top bottom arrowLeft arrowTop arrowRight
# arrowBottom shownName" of the first visible row with that name.
demo_row() {
	awk -v name="$1" '$1 == "row" && $11 == name {
		print $2, $3, $4, $5, $6, $7, $8, $9, $10, $12; exit }' "$DEMO_WORK/current.state"
}

# demo_names / demo_shown_names: the visible rows' names, and the names as shown
# (truncated), one a line, top to bottom.
demo_names() {
	awk '$1 == "row" { print $11 }' "$DEMO_WORK/current.state"
}
demo_shown_names() {
	awk '$1 == "row" { print $12 }' "$DEMO_WORK/current.state"
}

# demo_calc EXPRESSION: the value of an arithmetic expression of numbers.
demo_calc() {
	awk "BEGIN { print $1 }"
}

# demo_int NUMBER: the number rounded to a whole pixel.
demo_int() {
	printf '%.0f' "$1"
}

# demo_header_x LISTX: the window x of a list x (the header scrolls with the list).
demo_header_x() {
	local left top right bottom scrollx scrolly
	read -r left top right bottom <<<"$(demo_state header)"
	read -r scrollx scrolly <<<"$(demo_state scroll)"
	demo_int "$(demo_calc "$left + $1 - $scrollx")"
}

# demo_header_y: the window y of the header's middle.
demo_header_y() {
	local left top right bottom
	read -r left top right bottom <<<"$(demo_state header)"
	demo_int "$(demo_calc "($top + $bottom) / 2")"
}

# demo_drag FROMX FROMY TOX TOY: presses the first button, moves the pointer there
# in steps a hand would take, and releases it.
demo_drag() {
	local x0=$1 y0=$2 x1=$3 y1=$4
	local steps=10 i
	xdotool mousemove --window "$DEMO_WINDOW" "$x0" "$y0"
	sleep "$DEMO_DRAG_PAUSE"
	xdotool mousedown 1
	sleep "$DEMO_DRAG_PAUSE"
	for i in $(seq 1 "$steps"); do
		xdotool mousemove --window "$DEMO_WINDOW" \
			$((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
		sleep "$DEMO_DRAG_PAUSE"
	done
	xdotool mouseup 1
	sleep "$DEMO_DRAG_PAUSE"
}

# demo_flick FROMX FROMY TOX TOY: presses the first button, moves the pointer there
# in one jump and releases it at once, as a quick flick of the hand does: all of it
# falls between two samples of the header's mouse watcher.
demo_flick() {
	xdotool mousemove --window "$DEMO_WINDOW" "$1" "$2" mousedown 1 \
		mousemove --window "$DEMO_WINDOW" "$3" "$4" mouseup 1
	sleep "$DEMO_DRAG_PAUSE"
}

# demo_click X Y: a press and a release of the first button there.
demo_click() {
	xdotool mousemove --window "$DEMO_WINDOW" "$1" "$2"
	sleep "$DEMO_DRAG_PAUSE"
	xdotool mousedown 1
	sleep "$DEMO_DRAG_PAUSE"
	xdotool mouseup 1
	sleep "$DEMO_DRAG_PAUSE"
}

# demo_resize_column INDEX WIDTH: drags the column's right edge in the header until
# the column would be WIDTH wide.
demo_resize_column() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	local y from to
	y=$(demo_header_y)
	from=$(demo_header_x "$end")
	to=$(demo_header_x "$(demo_calc "$begin + $2")")
	demo_drag "$from" "$y" "$to" "$y"
}

# demo_flick_column INDEX WIDTH: flicks the column's right edge in the header to
# where the column would be WIDTH wide.
demo_flick_column() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	local y
	y=$(demo_header_y)
	demo_flick "$(demo_header_x "$end")" "$y" \
		"$(demo_header_x "$(demo_calc "$begin + $2")")" "$y"
}

# demo_click_label INDEX: clicks the middle of the column's label.
demo_click_label() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	demo_click "$(demo_header_x "$(demo_calc "($begin + $end) / 2")")" "$(demo_header_y)"
}

# demo_drag_label INDEX TOLISTX: drags the column's label by its middle so that the
# pointer ends at that list x.
demo_drag_label() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	local y
	y=$(demo_header_y)
	demo_drag "$(demo_header_x "$(demo_calc "($begin + $end) / 2")")" "$y" \
		"$(demo_header_x "$2")" "$y"
}

# demo_click_row NAME: clicks the row in the middle of the Name column, which the
# indentation of nested rows leaves to their text.
demo_click_row() {
	local index level expanded top bottom al at ar ab shown
	read -r index level expanded top bottom al at ar ab shown <<<"$(demo_row "$1")"
	[ -n "$index" ] || return 1
	local begin end width column_shown
	read -r begin end width column_shown <<<"$(demo_column 2)"
	demo_click "$(demo_header_x "$(demo_calc "($begin + $end) / 2")")" \
		"$(demo_int "$(demo_calc "($top + $bottom) / 2")")"
}

# demo_keys KEY...: types keys (xdotool's names: Right, Left, d, ...) into the
# window under the pointer, which has the keyboard's focus.
demo_keys() {
	xdotool key --delay 50 "$@"
	sleep "$DEMO_DRAG_PAUSE"
}

# demo_selected: the name of the selected row, empty when none is.
demo_selected() {
	local index
	index=$(demo_state selected)
	awk -v i="$index" '$1 == "row" && $2 == i { print $11; exit }' \
		"$DEMO_WORK/current.state"
}

# demo_click_arrow NAME: clicks the middle of the row's expander arrow.
demo_click_arrow() {
	local index level expanded top bottom al at ar ab shown
	read -r index level expanded top bottom al at ar ab shown <<<"$(demo_row "$1")"
	[ -n "$index" ] || return 1
	demo_click "$(demo_int "$(demo_calc "($al + $ar) / 2")")" \
		"$(demo_int "$(demo_calc "($at + $ab) / 2")")"
}

# demo_close_and_wait: closes the window as its close button does, waits for the
# program to end and sets DEMO_STATUS to its exit status; fails when it does not
# end in time. Not to be run in a subshell, which cannot wait for the program.
demo_close_and_wait() {
	e2e_close "$DEMO_WINDOW"
	e2e_wait_for "$DEMO_EXIT_TIMEOUT" demo_ended || return 1
	DEMO_STATUS=0
	wait "$DEMO_PID" || DEMO_STATUS=$?
	DEMO_PID=
}
