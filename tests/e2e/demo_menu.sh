#!/usr/bin/env bash
# Drives the demonstration's header menu and tool tips in a real window on a private
# X server as a person would: a press of the secondary button on the header opens
# the menu in a borderless window of its own exactly at the pointer, and the
# window keeps the focus; choosing "Description" hides that column, and choosing it
# from the menu opened again shows it again; with "Name" narrowed, the pointer
# resting over a cut name shows a tool tip with the whole name beside the pointer,
# and moving off the name hides it; with the header changed (Name narrowed,
# Description moved in front of it), "Reset columns" puts the columns back as they
# were made. After every step what the screen shows where the window lies must be
# exactly what the program drew: its own framebuffer, with the menu's and the tool
# tip's at their places while they are shown (all written through
# TABULON_DEMO_DUMP), and the step must have had its effect on the program's state.
#
# Usage: demo_menu.sh BUILD_DIR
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

e2e_begin demo_menu DEMO_PID

# settle NAME CHECK...: waits until the screen shows exactly the program's own
# picture, pop-ups included, and the check holds; keeps both pictures and the state
# as NN-NAME.*.
settle() {
	e2e_settle "$1" demo_popup_snapshot "${@:2}"
}

# How far right of and below the pointer a tool tip may begin and still stand
# beside it: clear of the pointer's arrow, yet close to it.
tip_reach=32
# The width the Name column is narrowed to, so that the longer names are cut.
narrow_name=60
# How far above the list's bottom the pointer goes to leave the names: below the
# rows, where there is no text.
below_rows_inset=10

# --- where things are ----------------------------------------------------------

# menu_item LABEL: "index marked enabled left top right bottom" of the open menu's
# item with that label (screen coordinates).
menu_item() {
	awk -v label="$1" '$1 == "item" {
		text = $9; for (i = 10; i <= NF; i++) text = text " " $i
		if (text == label) { print $2, $3, $4, $5, $6, $7, $8; exit } }' \
		"$work/current.state"
}

# point_at_item LABEL: moves the pointer to the middle of the open menu's item.
point_at_item() {
	local index marked enabled left top right bottom
	read -r index marked enabled left top right bottom <<<"$(menu_item "$1")"
	[ -n "$index" ] || fail "the menu has no item \"$1\""
	xdotool mousemove "$(demo_int "$(demo_calc "($left + $right) / 2")")" \
		"$(demo_int "$(demo_calc "($top + $bottom) / 2")")"
}

# open_menu_over INDEX: presses the secondary button on the middle of the column's
# label, and sets menu_x, menu_y to that point (window coordinates).
open_menu_over() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column "$1")"
	menu_x=$(demo_header_x "$(demo_calc "($begin + $end) / 2")")
	menu_y=$(demo_header_y)
	xdotool mousemove --window "$DEMO_WINDOW" "$menu_x" "$menu_y" click 3
}

# choose LABEL NAME CHECK...: points at the open menu's item, waits for its
# highlight, and clicks it; the step NAME then settles with the check.
choose() {
	local label=$1 name=$2
	shift 2
	point_at_item "$label"
	local index
	read -r index _ <<<"$(menu_item "$label")"
	settle "over-$name" highlighted "$index"
	xdotool click 1
	settle "$name" "$@"
}

# --- the steps' checks ---------------------------------------------------------

# at_point FRAME X Y: the state's frame (menu or tip) begins at the window's point.
at_point() {
	local wx wy left top right bottom
	read -r wx wy _ <<<"$(e2e_window_geometry "$DEMO_WINDOW")"
	read -r left top right bottom <<<"$(demo_state "$1")"
	awk -v l="$left" -v t="$top" -v x=$((wx + $2)) -v y=$((wy + $3)) \
		'BEGIN { exit !(l == x && t == y) }'
}

# beside_point FRAME X Y: the frame begins right of and below the window's point,
# within tip_reach of it.
beside_point() {
	local wx wy left top right bottom
	read -r wx wy _ <<<"$(e2e_window_geometry "$DEMO_WINDOW")"
	read -r left top right bottom <<<"$(demo_state "$1")"
	awk -v l="$left" -v t="$top" -v x=$((wx + $2)) -v y=$((wy + $3)) -v r="$tip_reach" \
		'BEGIN { dx = l - x; dy = t - y; exit !(dx > 0 && dx <= r && dy > 0 && dy <= r) }'
}

menu_closed() {
	[ "$(demo_state menu_open)" = 0 ]
}

# created: the columns as the program makes them, every one shown, no menu open.
created() {
	menu_closed && [ "$(demo_state display)" = "0 1 2 3" ] &&
		[ "$(demo_column 2)" = "42 150 108 1" ] && [ "$(demo_column 3)" = "151 271 120 1" ]
}

# menu_at_pointer MARKED: the menu is open at the pointer's press, with the column
# items Name and Description, Description's mark as given, and the header's items.
menu_at_pointer() {
	[ "$(demo_state menu_open)" = 1 ] && at_point menu "$menu_x" "$menu_y" || return 1
	local index marked enabled
	read -r index marked enabled _ <<<"$(menu_item Name)"
	[ "$marked" = 1 ] || return 1
	read -r index marked enabled _ <<<"$(menu_item Description)"
	[ "$marked" = "$1" ] && [ "$enabled" = 1 ] || return 1
	local label
	for label in "Fit column" "Fit all columns" "Reset columns"; do
		[ -n "$(menu_item "$label")" ] || return 1
	done
}

highlighted() {
	[ "$(demo_state menu_open)" = 1 ] && [ "$(demo_state menu_highlighted)" = "$1" ]
}

# description_shown 0|1: the menu closed and the Description column is hidden (0)
# or shown (1).
description_shown() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column 3)"
	menu_closed && [ "$shown" = "$1" ]
}

name_narrowed() {
	local begin end width shown
	read -r begin end width shown <<<"$(demo_column 2)"
	[ "$(demo_int "$width")" = "$narrow_name" ]
}

# tip_beside TEXT X Y: a tool tip shows the whole text beside the window's point.
tip_beside() {
	[ "$(demo_state tip_shown)" = 1 ] && [ "$(demo_state tip_text)" = "$1" ] &&
		beside_point tip "$2" "$3"
}

tip_hidden() {
	[ "$(demo_state tip_shown)" = 0 ]
}

description_first() {
	[ "$(demo_state display)" = "0 1 3 2" ] && name_narrowed
}

# --- the run -------------------------------------------------------------------

e2e_start_xvfb "$work/xvfb.log"
demo_start "$program" "$work" || fail "the demonstration did not start"
e2e_focus "$DEMO_WINDOW"
settle opened created

open_menu_over 2
settle menu-open menu_at_pointer 1
[ "$(xdotool getwindowfocus)" = "$DEMO_WINDOW" ] || fail "the menu took the focus"
choose Description description-hidden description_shown 0

open_menu_over 2
settle menu-again menu_at_pointer 0
choose Description description-shown-again description_shown 1

# The pointer rests over the middle of the cut ".bash_history", then moves below
# the rows, where there is no text.
demo_resize_column 2 "$narrow_name"
settle name-narrowed name_narrowed
read -r _ _ _ row_top row_bottom _ <<<"$(demo_row .bash_history)"
read -r name_begin name_end _ <<<"$(demo_column 2)"
tip_x=$(demo_header_x "$(demo_calc "($name_begin + $name_end) / 2")")
tip_y=$(demo_int "$(demo_calc "($row_top + $row_bottom) / 2")")
xdotool mousemove --window "$DEMO_WINDOW" "$tip_x" "$tip_y"
settle tip-shown tip_beside .bash_history "$tip_x" "$tip_y"
[ "$(xdotool getwindowfocus)" = "$DEMO_WINDOW" ] || fail "the tool tip took the focus"
read -r _ _ _ list_bottom <<<"$(demo_state list)"
xdotool mousemove --window "$DEMO_WINDOW" "$tip_x" \
	"$(demo_int "$(demo_calc "$list_bottom - $below_rows_inset")")"
settle tip-hidden tip_hidden

demo_drag_label 3 "$name_begin"
settle description-moved description_first
open_menu_over 3
settle menu-for-reset menu_at_pointer 1
choose "Reset columns" reset created

demo_close_and_wait || fail "the program did not end after its window closed"
[ "$DEMO_STATUS" = 0 ] || fail "the program ended with status $DEMO_STATUS"
echo "demo_menu: closing the window ended the program with status 0"
result=passed
