#!/usr/bin/env bash
# Drives the demonstration in a real window on a private X server as a person would:
# the window opens with eleven rows in order; narrowing "Name" by its header edge
# ends the names in "..."; dragging it back restores them; a quick flick of the edge
# ends where the button was let go, both ways; a click on the arrow of "be" opens
# it; with "apps" selected by a click, the Right key opens it and Left closes it,
# and typing "mi" selects "Midi"; clicks on "Name" sort ascending, then descending;
# dragging the "Description" label moves that column in front of "Name"; the
# horizontal scroll
# bar scrolls rows and header together; closing the window ends the program with
# status 0. After every step the screen must show exactly what the program drew
# (its own framebuffer, written through TABULON_DEMO_DUMP), and the step must have
# had its effect on the program's state and on the screen. Last, with the header
# so changed (widths, order, sort), the program is closed and started again, and
# it must show exactly the same window.
#
# Usage: demo_session.sh BUILD_DIR
# The screenshots of a failed run are kept and their folder printed; E2E_KEEP=1
# keeps those of a passing run too.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/demo_driver.sh"
e2e_require Xvfb xdotool import convert python3 awk

program="$build/StringTruncationDemo"
if [ ! -x "$program" ]; then
	echo "not built: $program" >&2
	exit 1
fi

e2e_begin demo_session DEMO_PID

# settle NAME CHECK...: waits until the screen shows exactly the program's own
# picture and the check holds; keeps both pictures and the state as NN-NAME.*.
settle() {
	e2e_settle "$1" demo_snapshot "${@:2}"
}

# --- the steps' checks ---------------------------------------------------------

names_are() {
	[ "$(demo_names | tr '\n' ' ')" = "$* " ]
}

at_start() {
	names_are .bash_history .profile CDPlayer config add-ons be bin boot Desktop \
		Doggie.jpg Midi || return 1
	[ "$(demo_state sort)" = "" ] && [ "$(demo_state display)" = "0 1 2 3" ]
}

# column_width_near INDEX WIDTH: the column is within a pixel of that width.
column_width_near() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	awk -v w="$width" -v want="$2" 'BEGIN { d = w - want; exit !(d <= 1 && d >= -1) }'
}

# names_cut: every name at the top level (room for 48 pixels of text) that does not
# fit is shown cut with "...", and at least ".bash_history" is.
names_cut() {
	column_width_near 2 50 || return 1
	local shown
	shown=$(demo_row .bash_history | awk '{ print $10 }')
	[ "${shown%...}" != "$shown" ] && [ "${#shown}" -lt 13 ] || return 1
	demo_state_rows | awk '$3 == 0 && $11 != $12 && $12 !~ /\.\.\.$/ { bad = 1 }
		END { exit bad }'
}

demo_state_rows() {
	awk '$1 == "row"' "$work/current.state"
}

names_whole() {
	column_width_near 2 108 || return 1
	[ "$(demo_names)" = "$(demo_shown_names)" ]
}

be_open() {
	names_are .bash_history .profile CDPlayer config add-ons be BeIDE apps \
		preferences bin boot Desktop Doggie.jpg Midi
}

apps_selected() {
	be_open && [ "$(demo_selected)" = apps ]
}

apps_open() {
	names_are .bash_history .profile CDPlayer config add-ons be BeIDE apps \
		Metrowerks preferences bin boot Desktop Doggie.jpg Midi &&
		[ "$(demo_selected)" = apps ]
}

apps_closed() {
	apps_selected
}

midi_selected() {
	be_open && [ "$(demo_selected)" = Midi ]
}

sorted_up() {
	[ "$(demo_state sort)" = "2:0" ] &&
		names_are .bash_history .profile CDPlayer config add-ons be apps BeIDE \
			preferences bin boot Desktop Doggie.jpg Midi
}

sorted_down() {
	[ "$(demo_state sort)" = "2:1" ] &&
		names_are Midi Doggie.jpg Desktop config boot bin be preferences BeIDE apps \
			add-ons CDPlayer .profile .bash_history
}

# description_first: the display order puts Description (3) before Name (2), and
# the header shows the Description label where the Name column used to begin.
description_first() {
	[ "$(demo_state display)" = "0 1 3 2" ] || return 1
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column 3)"
	[ "$(demo_int "$begin")" = 42 ]
}

# scrolled_right: the rows and the header scrolled right together and the bar's
# knob moved.
scrolled_right() {
	local x y hx hy value min max
	read -r x y <<<"$(demo_state scroll)"
	read -r hx hy <<<"$(demo_state header_scroll)"
	read -r value min max <<<"$(demo_state hbar)"
	awk -v x="$x" -v v="$value" -v hx="$hx" -v hy="$hy" \
		'BEGIN { exit !(x > 0 && x == v && hx == x && hy == 0) }'
}

scrolled_back() {
	local x y
	read -r x y <<<"$(demo_state scroll)"
	[ "$x" = 0 ]
}

# header_left: the header as it is left before the program quits: Description
# first and wider than the list, Name 80, sorted by name descending, "be" closed.
header_left() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column 3)"
	[ "$(demo_state display)" = "0 1 3 2" ] && [ "$(demo_state sort)" = "2:1" ] &&
		column_width_near 2 80 && [ "$(demo_int "$width")" -gt 300 ] &&
		names_are Midi Doggie.jpg Desktop config boot bin be add-ons CDPlayer \
			.profile .bash_history
}

# as_left: the restarted program shows exactly the picture and the state that the
# first one showed before it quit. A row shortens a text when it draws it, so the
# shown names of cells out of sight (Name lies right of the list here) may differ
# and are left out.
as_left() {
	[ "$(without_shown_names "$work/left.state")" = \
		"$(without_shown_names "$work/current.state")" ] &&
		[ "$(e2e_image diff "$work/left.dump.png" "$work/current.dump.png")" = 0 ]
}

without_shown_names() {
	awk '$1 == "row" { NF = 11 } { print }' "$1"
}

# --- the run -------------------------------------------------------------------

e2e_start_xvfb "$work/xvfb.log"
demo_start "$program" "$work" || fail "the demonstration did not start"

settle opened at_start
read -r _ _ width height <<<"$(e2e_window_geometry "$DEMO_WINDOW")"
read -r dump_width dump_height <<<"$(e2e_image size "$work/current.dump.png")"
[ "$width" = 401 ] && [ "$height" = 401 ] ||
	fail "the window is ${width}x$height, not 401x401"
[ "$width" = "$dump_width" ] && [ "$height" = "$dump_height" ] ||
	fail "the window is ${width}x$height, its framebuffer ${dump_width}x$dump_height"

demo_resize_column 2 50
settle narrowed names_cut

demo_resize_column 2 108
settle widened names_whole

# A quick flick of the edge, faster than the header samples the mouse: the column
# ends where the button was let go, narrower and then wide again.
demo_flick_column 2 70
settle flicked-narrow column_width_near 2 70
demo_flick_column 2 108
settle flicked-wide names_whole

demo_click_arrow be || fail "the row \"be\" shows no arrow"
settle opened-be be_open

# The keyboard: a click selects "apps", Right opens it, Left closes it again, and
# typing "mi" selects "Midi".
demo_click_row apps || fail "the row \"apps\" is not shown"
settle selected-apps apps_selected
demo_keys Right
settle opened-apps apps_open
demo_keys Left
settle closed-apps apps_closed
demo_keys m i
settle typed-mi midi_selected

demo_click_label 2
settle sorted-up sorted_up

demo_click_label 2
settle sorted-down sorted_down

# The Description label is dragged by its middle to where Name begins.
read -r name_begin _ <<<"$(demo_column 2)"
demo_drag_label 3 "$name_begin"
settle moved description_first

demo_resize_column 2 80
settle name-narrowed column_width_near 2 80

# Description grows to the window's right edge, so the columns no longer fit and
# the horizontal bar has a range; a click on its right arrow scrolls.
# The edge is dragged to just inside the window's right edge (the window is 401
# wide); the bar's right arrow takes its last few pixels, and each click on it
# scrolls a step.
window_right_x=395
arrow_inset=5
arrow_clicks=5
read -r begin end _ <<<"$(demo_column 3)"
demo_drag "$(demo_header_x "$end")" "$(demo_header_y)" "$window_right_x" "$(demo_header_y)"
e2e_wait_for "$E2E_STEP_TIMEOUT" demo_snapshot || fail "no picture after the drag"
read -r bar_left bar_top bar_right bar_bottom <<<"$(demo_state hbar_frame)"
arrow_x=$(demo_int "$(demo_calc "$bar_right - $arrow_inset")")
arrow_y=$(demo_int "$(demo_calc "($bar_top + $bar_bottom) / 2")")
for _ in $(seq 1 "$arrow_clicks"); do
	demo_click "$arrow_x" "$arrow_y"
done
settle scrolled scrolled_right

arrow_x=$(demo_int "$(demo_calc "$bar_left + $arrow_inset")")
for _ in $(seq 1 "$arrow_clicks"); do
	demo_click "$arrow_x" "$arrow_y"
done
settle scrolled-back scrolled_back

demo_click_arrow be || fail "the row \"be\" shows no arrow"
settle left header_left
cp "$work/current.state" "$work/left.state"
cp "$work/current.dump.png" "$work/left.dump.png"

demo_close_and_wait || fail "the program did not end after its window closed"
[ "$DEMO_STATUS" = 0 ] || fail "the program ended with status $DEMO_STATUS"
echo "demo_session: closing the window ended the program with status 0"
[ -s "$DEMO_CONFIG/tabulon-demo/header" ] || fail "the program saved no header"

demo_start "$program" "$work" || fail "the demonstration did not start again"
# The selection is no part of the header: the row selected before is clicked
# again, in the Description column, which the list shows.
selected_name=$(awk -v i="$(awk '$1 == "selected" { print $2 }' "$work/left.state")" \
	'$1 == "row" && $2 == i { print $11; exit }' "$work/left.state")
if [ -n "$selected_name" ]; then
	settle restarted header_left
	read -r _ _ _ row_top row_bottom _ <<<"$(demo_row "$selected_name")"
	read -r description_begin _ <<<"$(demo_column 3)"
	demo_click "$(demo_header_x "$(demo_calc "$description_begin + 40")")" \
		"$(demo_int "$(demo_calc "($row_top + $row_bottom) / 2")")"
fi
settle restarted-as-left as_left
demo_close_and_wait || fail "the program did not end after its window closed"
[ "$DEMO_STATUS" = 0 ] || fail "the program ended with status $DEMO_STATUS"
echo "demo_session: started again, the window shows the header as it was left"
result=passed
