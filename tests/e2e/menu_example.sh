#!/usr/bin/env bash
# Drives the menu example in a real window on a private X server, as a user would:
# a press opens the pop-up menu in a borderless window of its own exactly at the
# pointer, the arrow keys (typed into the example's own window, which keeps the
# focus) move the highlight and Return chooses, a press outside closes the menu
# without choosing, a click on an item chooses it, a key shows and hides a tool
# tip where it is asked to and moving the window hides it, near each corner of
# the screen the menu opens wholly on it, and closing the window ends the program
# with status 0. After every step what the screen shows where the
# example's window lies must be exactly what the program drew: its own framebuffer,
# with the menu's and the tool tip's at their places while they are shown (all
# written through MENU_EXAMPLE_DUMP).
#
# Usage: menu_example.sh BUILD_DIR
# The screenshots of a failed run are kept, and their folder printed; E2E_KEEP=1
# keeps those of a passing run too.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
e2e_require Xvfb xdotool import convert python3

program="$build/MenuExample"
if [ ! -x "$program" ]; then
	echo "not built: $program" >&2
	exit 1
fi

# How long the program may take to end once its window is closed.
exit_timeout=20

pid=
e2e_begin menu_example pid

dump="$work/dump"

# state NAME: the value(s) of one line of the snapshot's state.
state() {
	awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print }' "$work/current.state"
}

# item_middle LABEL: the screen point in the middle of the item's label.
item_middle() {
	awk -v label="$1" '$1 == "item" && $3 == label {
		printf "%d %d\n", $4 + 30, ($5 + $7) / 2 }' "$work/current.state"
}

# take_snapshot: the program's latest dump and what the screen shows where its
# window lies, into $work/current.*, with the menu and the tool tip laid over the
# expected picture while they are shown.
take_snapshot() {
	e2e_popup_snapshot "$dump" "$window" "$work"
}

settle() {
	e2e_settle "$1" take_snapshot "${@:2}"
}

# --- the checks of each step ---------------------------------------------------

closed_with() {
	[ "$(state menu_open)" = 0 ] && [ "$(state chosen)" = "$1" ]
}

# shown_at NAME X Y: the pop-up (menu or tip) is shown with its left-top at the
# window's point.
shown_at() {
	local wx wy width height
	read -r wx wy width height <<<"$(e2e_window_geometry "$window")"
	local left top right bottom
	read -r left top right bottom <<<"$(state "$1")"
	[ "$left" = $((wx + $2)) ] && [ "$top" = $((wy + $3)) ]
}

open_at() {
	[ "$(state menu_open)" = 1 ] && shown_at menu "$@"
}

open_with_highlight() {
	[ "$(state menu_open)" = 1 ] && [ "$(state highlighted)" = "$1" ]
}

tip_at() {
	[ "$(state tip_shown)" = 1 ] && shown_at tip "$@"
}

tip_hidden() {
	[ "$(state tip_shown)" = 0 ]
}

# --- the session ---------------------------------------------------------------

e2e_start_xvfb "$work/xvfb.log"
env -u KIT_DISPLAY MENU_EXAMPLE_DUMP="$dump" "$program" >"$work/program.log" 2>&1 &
pid=$!

e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "Menu example" >/dev/null ||
	fail "no window titled \"Menu example\" appeared"
window=$(e2e_find_window "Menu example")
e2e_focus "$window"

settle start closed_with none

# A click opens the menu at the pointer; the release over the menu's corner
# chooses nothing.
xdotool mousemove --window "$window" 60 50 click 1
settle open open_at 60 50
focused=$(xdotool getwindowfocus)
[ "$focused" = "$window" ] || fail "the menu took the focus from the window"

xdotool key Down
settle first_item open_with_highlight 0
xdotool key Down
settle second_item open_with_highlight 1
xdotool key Return
settle chose_size closed_with Size

# A press outside the menu closes it without choosing.
xdotool mousemove --window "$window" 200 20 click 1
settle open_again open_at 200 20
xdotool mousemove --window "$window" 20 150 click 1
settle closed_outside closed_with Size

# A click on an item of the open menu chooses it.
xdotool mousemove --window "$window" 60 50 click 1
settle open_for_click open_at 60 50
read -r date_x date_y <<<"$(item_middle Date)"
xdotool mousemove "$date_x" "$date_y"
settle over_date open_with_highlight 4
xdotool click 1
settle chose_date closed_with Date

# T shows the tool tip below the text, over the window, and hides it again; the
# window keeps the focus.
xdotool key t
settle tip_shown tip_at 10 30
focused=$(xdotool getwindowfocus)
[ "$focused" = "$window" ] || fail "the tool tip took the focus from the window"
xdotool key t
settle tip_hidden tip_hidden

# Moving the window takes the tool tip away with it.
xdotool key t
settle tip_before_move tip_at 10 30
xdotool windowmove --sync "$window" 150 120
settle tip_gone_with_move tip_hidden

# Near each corner of the screen the menu opens wholly on it, flipped to end at
# the pointer where it would pass the right or the bottom edge. The window is
# moved into the corner and pressed 10 pixels inside its corner.
screen_width=${E2E_SCREEN%%x*}
screen_height=${E2E_SCREEN#*x}
screen_height=${screen_height%%x*}
read -r _ _ window_width window_height <<<"$(e2e_window_geometry "$window")"

# menu_at_corner X Y: the open menu lies on the screen with one corner at the
# screen point X, Y: its left or right edge on X and its top or bottom edge on Y.
menu_at_corner() {
	[ "$(state menu_open)" = 1 ] || return 1
	local left top right bottom
	read -r left top right bottom <<<"$(state menu)"
	[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -lt "$screen_width" ] &&
		[ "$bottom" -lt "$screen_height" ] || return 1
	{ [ "$left" = "$1" ] || [ "$right" = "$1" ]; } &&
		{ [ "$top" = "$2" ] || [ "$bottom" = "$2" ]; }
}

for corner in top-left top-right bottom-left bottom-right; do
	wx=0 wy=0 px=10 py=10
	case $corner in *right) wx=$((screen_width - window_width)); px=$((window_width - 10)) ;; esac
	case $corner in bottom*) wy=$((screen_height - window_height)); py=$((window_height - 10)) ;; esac
	xdotool windowmove --sync "$window" "$wx" "$wy"
	settle "moved_$corner" closed_with Date
	read -r wx wy _ _ <<<"$(e2e_window_geometry "$window")"
	xdotool mousemove --window "$window" "$px" "$py" click 1
	settle "menu_$corner" menu_at_corner $((wx + px)) $((wy + py))
	xdotool key Escape
	settle "closed_$corner" closed_with Date
done

e2e_close "$window"
status=0
e2e_wait_for "$exit_timeout" bash -c "! kill -0 $pid 2>/dev/null" ||
	fail "the program did not end within $exit_timeout s of closing its window"
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the program ended with status $status"

result=passed
echo "menu_example: passed"
