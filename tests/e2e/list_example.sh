#!/usr/bin/env bash
# Drives the list example in a real window on a private X server, as a user would:
# a click selects a row, the arrow keys move the selection, dragging the scroll
# bar's knob and turning the mouse wheel scroll, resizing the window lays it out
# anew, and closing the window ends the program with status 0. After every step
# what the screen shows of the window must be exactly what the program drew (its
# own framebuffer, written through LIST_EXAMPLE_DUMP), and the step must have had
# its effect.
#
# Usage: list_example.sh BUILD_DIR
# The screenshots of a failed run are kept, and their folder printed; E2E_KEEP=1
# keeps those of a passing run too.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
e2e_require Xvfb xdotool import convert python3

program="$build/ListExample"
if [ ! -x "$program" ]; then
	echo "not built: $program" >&2
	exit 1
fi

# How long the program may take to end once its window is closed.
exit_timeout=20

pid=
e2e_begin list_example pid

# --- a consistent view of the program and the screen --------------------------

dump="$work/dump"

# take_snapshot: the program's latest dump and a screenshot, into $work/current.*.
take_snapshot() {
	e2e_snapshot "$dump" "$window" "$work"
}

# state NAME: the value(s) of one line of the snapshot's state.
state() {
	awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print }' "$work/current.state"
}

# The number rounded to a whole pixel.
int() {
	printf '%.0f' "$1"
}

# row_middle INDEX: the row's vertical middle in window coordinates, by the
# snapshot's state: the list's visible top edge shows its own coordinate
# bar_value, and rows are row_height apart.
row_middle() {
	local left top right bottom
	read -r left top right bottom <<<"$(state list)"
	local height scroll
	height=$(int "$(state row_height)")
	scroll=$(int "$(state bar_value)")
	echo $(($(int "$top") + $1 * height - scroll + height / 2))
}

screen_pixel() {
	e2e_image pixel "$work/current.screen.png" "$1" "$2"
}

# True when the pixel is a grey darker than white: the selection's mark.
is_grey() {
	local r g b
	read -r r g b <<<"$1"
	[ "$r" = "$g" ] && [ "$g" = "$b" ] && [ "$r" -lt 255 ]
}

# settle NAME CHECK...: waits until the screen shows exactly the program's own
# picture and the check holds for the snapshot; keeps both pictures and the state
# as NN-NAME.*.
settle() {
	e2e_settle "$1" take_snapshot "${@:2}"
}

# --- the steps' checks ---------------------------------------------------------

opened() {
	[ "$(state selected)" = -1 ] && [ "$(state top)" = 0 ]
}

# selected INDEX: the row is the selection and drawn grey, the row below it not.
selected() {
	local index=$1
	[ "$(state selected)" = "$index" ] || return 1
	read -r left top right bottom <<<"$(state list)"
	# The row's right end holds no text, only the row's background.
	local x=$(($(int "$right") - 2))
	local y
	y=$(row_middle "$index")
	is_grey "$(screen_pixel "$x" "$y")" || return 1
	! is_grey "$(screen_pixel "$x" $((y + $(int "$(state row_height)"))))"
}

# knob_rows: the rows of the scroll bar's knob on the screen, "first last".
knob_rows() {
	local left top right bottom
	read -r left top right bottom <<<"$(state bar)"
	python3 "$here/lib/knob.py" "$work/current.screen.png" \
		$(( ($(int "$left") + $(int "$right")) / 2 )) "$(int "$top")" "$(int "$bottom")"
}

# knob_dragged FROM DISTANCE SELECTION: the knob on the screen moved down by the
# distance the pointer dragged it (to the pixel, give or take the rounding of
# whole rows of data), the list scrolled past its first screenful, and the
# selection stayed.
knob_dragged() {
	local from=$1 distance=$2 selection=$3
	local knob first last
	knob=$(knob_rows) || return 1
	read -r first last <<<"$knob"
	local moved=$((first - from))
	[ "$moved" -ge $((distance - 1)) ] && [ "$moved" -le $((distance + 1)) ] || return 1
	local height visible
	read -r left top right bottom <<<"$(state list)"
	height=$(int "$(state row_height)")
	visible=$(( ($(int "$bottom") - $(int "$top") + 1) / height ))
	[ "$(state top)" -gt "$visible" ] && [ "$(state selected)" = "$selection" ]
}

# scrolled_back FROM: the list scrolled up from the scroll bar's value FROM.
scrolled_back() {
	[ "$(int "$(state bar_value)")" -lt "$1" ]
}

# resized WIDTH HEIGHT: the program's picture has the window's new size, and the
# scroll view still fills it, the bar along its right edge.
resized() {
	local width=$1 height=$2
	[ "$(e2e_image size "$work/current.dump.png")" = "$width $height" ] || return 1
	local left top right bottom
	read -r left top right bottom <<<"$(state bar)"
	[ $(($(int "$right") + 3)) = "$width" ] && [ $(($(int "$bottom") + 3)) = "$height" ]
}

# --- the run -------------------------------------------------------------------

e2e_start_xvfb "$work/xvfb.log"
env -u KIT_DISPLAY LIST_EXAMPLE_DUMP="$dump" "$program" >"$work/program.log" 2>&1 &
pid=$!

e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "List example" >/dev/null ||
	fail "no window titled \"List example\" appeared"
window=$(e2e_find_window "List example")

settle opened opened
read -r _ _ width height <<<"$(e2e_window_geometry "$window")"
read -r dump_width dump_height <<<"$(e2e_image size "$work/current.dump.png")"
[ "$width" = "$dump_width" ] && [ "$height" = "$dump_height" ] ||
	fail "the window is ${width}x$height, its framebuffer ${dump_width}x$dump_height"

# A click on the fifth row selects it.
read -r list_left list_top list_right list_bottom <<<"$(state list)"
click_y=$(row_middle 4)
xdotool mousemove --window "$window" $(($(int "$list_left") + 30)) "$click_y" click 1
settle clicked selected 4

# Two presses of the down arrow move the selection to the seventh row.
e2e_focus "$window"
xdotool key Down Down
settle arrow-keys selected 6

# Dragging the scroll bar's knob down scrolls the list.
knob=$(knob_rows) || fail "found no knob in the scroll bar"
read -r knob_first knob_last <<<"$knob"
read -r bar_left bar_top bar_right bar_bottom <<<"$(state bar)"
bar_x=$(( ($(int "$bar_left") + $(int "$bar_right")) / 2 ))
grab_y=$(( (knob_first + knob_last) / 2 ))
drag_distance=120
drag_steps=6
xdotool mousemove --window "$window" "$bar_x" "$grab_y" mousedown 1
for step in $(seq 1 "$drag_steps"); do
	xdotool mousemove --window "$window" "$bar_x" \
		$((grab_y + step * drag_distance / drag_steps))
done
xdotool mouseup 1
settle knob-dragged knob_dragged "$knob_first" "$drag_distance" 6

# Turning the mouse wheel up over the list scrolls it back.
value_before=$(int "$(state bar_value)")
wheel_up_button=4
xdotool mousemove --window "$window" $(($(int "$list_left") + 30)) "$click_y" \
	click --repeat 3 "$wheel_up_button"
settle wheel scrolled_back "$value_before"

# Resizing the window (as a window manager does, by configuring it) resizes the
# program's window and its views.
new_width=360
new_height=300
xdotool windowsize "$window" "$new_width" "$new_height"
settle resized resized "$new_width" "$new_height"

# Closing the window ends the program with status 0. Without a window manager the
# test sends what a window manager sends for the close button: the
# WM_DELETE_WINDOW message (lib/close_window.py).
program_ended() {
	! kill -0 "$pid" 2>/dev/null
}

e2e_close "$window"
e2e_wait_for "$exit_timeout" program_ended ||
	fail "the program did not end after its window closed"
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "list_example: closing the window ended the program with status 0"
result=passed
