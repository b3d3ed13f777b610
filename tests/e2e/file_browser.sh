#!/usr/bin/env bash
# Drives the file browser in a real window on a private X server, on a tree made
# for the test: the window opens with the tree's folder open and its entries sorted
# by name; a click on a folder's arrow reads and opens it, and one inside it too;
# a folder that cannot be read (one without read permission, unless the test runs
# as root, whom permissions do not stop; and one removed after it was listed)
# stays closed and says why; symbolic links, a loop among them, are shown as links
# and never opened, not even by the Right key; typing "me" selects "medium.dat";
# clicks on "Size" sort by size (what has no size first), on "Modified" by time, and again
# on "Modified" from the newest; a click and two control-clicks select three files,
# Ctrl+C puts them on the clipboard as tab-separated lines, which xclip (a second
# program) reads back; Return on the current row opens its info window; F2 and a
# typed name rename a file on disk, a name that is taken asks first and, refused,
# leaves both files; a file dragged onto a folder row moves into it; closing the
# window ends the program with status 0. A path that cannot be shown ends the
# program at once with status 2 and the system's reason, without a window; a path
# to a file shows its folder with the
# file selected, and * on a folder opens everything under it.
# After every step the screen must show exactly what the program drew (its own
# framebuffer, written through FILE_BROWSER_DUMP), and the step must have had its
# effect on the program's state.
#
# Usage: file_browser.sh BUILD_DIR
# The screenshots of a failed run are kept and their folder printed; E2E_KEEP=1
# keeps those of a passing run too.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
e2e_require Xvfb xdotool import convert python3 awk xclip

program="$build/FileBrowser"
if [ ! -x "$program" ]; then
	echo "not built: $program" >&2
	exit 1
fi

# How long the program may take to end once its window is closed.
exit_timeout=20
# The header's mouse watcher looks at the pointer every 50 ms; a click lasts
# longer than that, as a hand's does.
click_pause=0.06
# Two presses at one place within the kit's double-click interval (half a second)
# make a double click, which opens the row's information window. A hand that
# presses again to drag what it has just clicked waits longer than that.
double_click_pause=0.6
title="File browser"

pid=
e2e_begin file_browser pid

# --- the tree ------------------------------------------------------------------

tree="$work/tree"
mkdir -p "$tree/alpha/nested" "$tree/locked" "$tree/vanishing"
printf '%010d' 0 >"$tree/small.txt"	# 10 bytes
head -c 2000 /dev/zero >"$tree/medium.dat"
head -c 300000 /dev/zero >"$tree/large.bin"
printf '#!/bin/sh\necho run\n' >"$tree/run.sh"
chmod +x "$tree/run.sh"
echo inner >"$tree/alpha/inner.txt"
echo deep >"$tree/alpha/nested/deep.txt"
echo secret >"$tree/locked/secret.txt"
# Links: to the folder itself, to its parent, a pair that point at each other and
# one from inside a subfolder back up to it.
ln -s . "$tree/loop"
ln -s .. "$tree/up"
ln -s ring_b "$tree/ring_a"
ln -s ring_a "$tree/ring_b"
ln -s .. "$tree/alpha/back"
# The files' times, oldest first: large.bin, small.txt, run.sh, medium.dat.
touch -h -d '2001-01-01 10:00' "$tree/large.bin"
touch -h -d '2010-06-01 12:00' "$tree/small.txt"
touch -h -d '2015-01-01 00:00' "$tree/run.sh"
touch -h -d '2020-03-03 08:00' "$tree/medium.dat"
chmod 000 "$tree/locked"
# The tree must be removable again when the test ends.
restore_tree() {
	chmod 755 "$tree/locked" 2>/dev/null || true
}

# --- the program's state -------------------------------------------------------

dump="$work/dump"

take_snapshot() {
	e2e_snapshot "$dump" "$window" "$work"
}

settle() {
	e2e_settle "$1" take_snapshot "${@:2}"
}

# state NAME: the values of the first state line with that name.
state() {
	awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print; exit }' \
		"$work/current.state"
}

# column INDEX: "beginX endX width shown" of a column (creation order).
column() {
	awk -v i="$1" '$1 == "column" && $2 == i { print $3, $4, $5, $6 }' \
		"$work/current.state"
}

# row NAME FIELD: one field of the first visible row with that name: index level
# expanded super top bottom arrowLeft arrowTop arrowRight arrowBottom name size
# modified kind.
row() {
	awk -F'\t' -v name="$1" -v field="$2" '
		BEGIN { split("index level expanded super top bottom al at ar ab name size modified kind", f, " ")
			for (i in f) at[f[i]] = i + 1 }
		$1 == "row" && $12 == name { print $(at[field]); exit }' "$work/current.state"
}

# names [LEVEL]: the visible rows' names, on one line, top to bottom; only those of
# that outline level when one is given.
names() {
	awk -F'\t' -v level="${1:-}" '$1 == "row" && (level == "" || $3 == level) {
		printf "%s ", $12 }' "$work/current.state"
}

# children NAME: the names of the visible rows nested directly under the row with
# that name, in alphabetical order, on one line.
children() {
	awk -F'\t' -v name="$1" '$1 != "row" { next }
		inside && $3 <= level { inside = 0 }
		inside && $3 == level + 1 { print $12 }
		$12 == name { inside = 1; level = $3 }' "$work/current.state" | sort | tr '\n' ' '
}

# only NAME...: the visible rows' names that are among the given ones, in order.
only() {
	local wanted=" $* "
	local name
	for name in $(names); do
		case "$wanted" in *" $name "*) printf '%s ' "$name" ;; esac
	done
}

calc() {
	awk "BEGIN { print $1 }"
}

int() {
	printf '%.0f' "$1"
}

# --- the hand ------------------------------------------------------------------

click() {
	xdotool mousemove --window "$window" "$1" "$2"
	sleep "$click_pause"
	xdotool mousedown 1
	sleep "$click_pause"
	xdotool mouseup 1
	sleep "$click_pause"
}

# click_arrow NAME: clicks the middle of the row's expander arrow.
click_arrow() {
	local left top right bottom
	left=$(row "$1" al) top=$(row "$1" at) right=$(row "$1" ar) bottom=$(row "$1" ab)
	[ -n "$left" ] && [ "$left" != -1 ] || fail "the row $1 has no arrow to click"
	click "$(int "$(calc "($left + $right) / 2")")" "$(int "$(calc "($top + $bottom) / 2")")"
}

# click_row NAME: clicks the row in the middle of the Size column.
click_row() {
	local begin end width shown
	read -r begin end width shown <<<"$(column 3)"
	local top bottom
	top=$(row "$1" top) bottom=$(row "$1" bottom)
	[ -n "$top" ] || fail "no visible row $1"
	click "$(int "$(calc "($begin + $end) / 2")")" "$(int "$(calc "($top + $bottom) / 2")")"
}

# click_label INDEX: clicks the middle of the column's label in the header.
click_label() {
	local begin end width shown
	read -r begin end width shown <<<"$(column "$1")"
	local left top right bottom scrollx scrolly
	read -r left top right bottom <<<"$(state header)"
	read -r scrollx scrolly <<<"$(state scroll)"
	click "$(int "$(calc "$left + ($begin + $end) / 2 - $scrollx")")" \
		"$(int "$(calc "($top + $bottom) / 2")")"
}

# --- the steps' checks ---------------------------------------------------------

root_open() {
	[ "$(row "$tree" expanded)" = 1 ] || return 1
	[ "$(names 1)" = "alpha large.bin locked loop medium.dat ring_a ring_b run.sh small.txt up vanishing " ] ||
		return 1
	[ "$(children "$tree")" = "$(names 1)" ] || return 1
	[ "$(state sort)" = "2:0" ]
}

shows() {
	[ "$(row "$1" size)" = "$2" ] && [ "$(row "$1" kind)" = "$3" ]
}

described() {
	shows small.txt "10 B" File && shows medium.dat "2.0 KiB" File &&
		shows large.bin "293.0 KiB" File && shows run.sh "19 B" Executable &&
		shows alpha -- Folder && shows loop -- Link && shows ring_a -- "Looping link" &&
		[ "$(row medium.dat modified)" = "2020-03-03 08:00" ]
}

# links_closed: every link is a plain row, without an arrow.
links_closed() {
	local link
	for link in loop up ring_a ring_b "$@"; do
		case "$(row "$link" kind)" in Link | "Looping link") ;; *) return 1 ;; esac
		[ "$(row "$link" super)" = 0 ] &&
			[ "$(row "$link" al)" = -1 ] && [ "$(row "$link" expanded)" = 0 ] || return 1
	done
}

alpha_open() {
	[ "$(row alpha expanded)" = 1 ] || return 1
	[ "$(children alpha)" = "back inner.txt nested " ] || return 1
	[ "$(row nested level)" = 2 ] && links_closed back
}

nested_open() {
	[ "$(row nested expanded)" = 1 ] && [ "$(children nested)" = "deep.txt " ] &&
		[ "$(row deep.txt level)" = 3 ]
}

# unreadable NAME REASON: the folder stayed closed and says it could not be read,
# and why.
unreadable() {
	[ "$(row "$1" expanded)" = 0 ] && [ "$(row "$1" kind)" = "Unreadable folder: $2" ]
}

selected_is() {
	local index
	index=$(state selected)
	[ "$(awk -F'\t' -v i="$index" '$1 == "row" && $2 == i { print $12; exit }' \
		"$work/current.state")" = "$1" ]
}

files_in_order() {
	[ "$(only small.txt medium.dat large.bin run.sh)" = "$* " ]
}

# sizeless_first: the entries without a size of their own to show ("--": folders,
# links to folders or to nothing) come before every one with a size.
sizeless_first() {
	awk -F'\t' '$1 == "row" && $3 == 1 {
		if ($13 == "--") { if (other) bad = 1 } else other = 1 }
		END { exit bad }' "$work/current.state"
}

sorted_by_size() {
	[ "$(state sort)" = "3:0" ] && files_in_order small.txt run.sh medium.dat large.bin &&
		sizeless_first
}

sorted_by_time() {
	[ "$(state sort)" = "4:0" ] && files_in_order large.bin small.txt run.sh medium.dat
}

sorted_by_time_newest_first() {
	[ "$(state sort)" = "4:1" ] && files_in_order medium.dat run.sh small.txt large.bin
}

# --- the run -------------------------------------------------------------------

# start_browser PATH: runs the program on the path and waits for its window.
start_browser() {
	env -u KIT_DISPLAY FILE_BROWSER_DUMP="$dump" "$program" "$1" \
		>"$work/program.log" 2>&1 &
	pid=$!
	e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "$title" >/dev/null ||
		fail "no window titled \"$title\" appeared for $1"
	window=$(e2e_find_window "$title")
}

e2e_start_xvfb "$work/xvfb.log"
start_browser "$tree"

settle opened root_open
described || fail "the entries' sizes, times or kinds are wrong"
links_closed || fail "a link can be opened"

# A folder removed after it was listed cannot be read, by anyone.
rmdir "$tree/vanishing"
click_arrow vanishing
settle vanished unreadable vanishing "No such file or directory"

click_arrow alpha
settle alpha-opened alpha_open
click_arrow nested
settle nested-opened nested_open

click_arrow locked
if [ "$(id -u)" = 0 ]; then
	# Permissions do not keep root out: the folder opens.
	echo "file_browser: running as root, so the folder without read permission opens"
	settle locked-opened eval '[ "$(row locked expanded)" = 1 ] && [ "$(children locked)" = "secret.txt " ]'
else
	settle locked-closed unreadable locked "Permission denied"
fi
restore_tree

# The Right key opens a selected folder, but never a link.
click_row loop
settle link-selected selected_is loop
e2e_focus "$window"
xdotool key --delay 50 Right
sleep "$click_pause"
settle link-not-opened links_closed

# Typing the start of a name selects the row (the list is sorted by name).
xdotool key --delay 50 m e
settle typed selected_is medium.dat

click_label 3
settle by-size sorted_by_size
click_label 4
settle by-time sorted_by_time
click_label 4
settle by-time-newest sorted_by_time_newest_first
# Sorting keeps every folder's entries under it.
alpha_open || fail "sorting took the entries of alpha from under it"
nested_open || fail "sorting took the entries of nested from under it"

# Three files, chosen with a click and two control-clicks, copied with Ctrl+C: a
# second program on the display reads them from the clipboard, one line a row in
# the rows' order, the shown columns' texts separated by tabs, the outline level
# as a leading tab.
click_row small.txt
xdotool keydown ctrl
click_row large.bin
click_row medium.dat
xdotool keyup ctrl
three_selected() {
	local wanted
	wanted="selection $(row medium.dat index) $(row small.txt index) $(row large.bin index)"
	[ "$(grep '^selection' "$work/current.state")" = "$wanted" ]
}
settle three-selected three_selected
xdotool key --delay 50 ctrl+c
expected="$work/expected.clipboard"
printf '\t%s\t%s\t%s\t%s\n' \
	medium.dat "2.0 KiB" "2020-03-03 08:00" File \
	small.txt "10 B" "2010-06-01 12:00" File \
	large.bin "293.0 KiB" "2001-01-01 10:00" File >"$expected"
clipboard_holds_them() {
	xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
		cmp -s "$work/clipboard" "$expected"
}
e2e_wait_for "$E2E_STEP_TIMEOUT" clipboard_holds_them ||
	fail "the clipboard does not hold the three rows: $(od -c "$work/clipboard" | head -5)"
echo "file_browser: xclip read the three copied rows from the clipboard"

# Return invokes the current row, the last one clicked: its info window opens.
xdotool key --delay 50 Return
e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window medium.dat >/dev/null ||
	fail "no info window titled \"medium.dat\" appeared"
e2e_close "$(e2e_find_window medium.dat)"
echo "file_browser: Return on a file opened its info window"

# --- renaming and moving --------------------------------------------------------

# F2 edits the selected row's name; the typed name replaces it, Return renames.
renamed() {
	[ -n "$(row renamed.bin top)" ] && [ -z "$(row large.bin top)" ] &&
		[ -f "$tree/renamed.bin" ] && [ ! -e "$tree/large.bin" ] &&
		[ "$(stat -c %s "$tree/renamed.bin")" = 300000 ]
}
# type_name NAME: F2 on the selected row, the name typed over the old one, Return.
type_name() {
	e2e_focus "$window"
	xdotool key F2
	sleep "$click_pause"
	xdotool type --delay 50 "$1"
	xdotool key Return
}
click_row large.bin
settle rename-selected selected_is large.bin
type_name renamed.bin
settle renamed renamed

# A name that is taken asks first; Escape in the question and then in the field
# leaves both files as they were.
both_unchanged() {
	[ "$(stat -c %s "$tree/medium.dat")" = 2000 ] &&
		[ "$(stat -c %s "$tree/small.txt")" = 10 ] &&
		[ -n "$(row medium.dat top)" ] && [ -n "$(row small.txt top)" ]
}
click_row medium.dat
settle refused-selected selected_is medium.dat
type_name small.txt
e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window Rename >/dev/null ||
	fail "no question came for a name that is taken"
question=$(e2e_find_window Rename)
both_unchanged || fail "a taken name changed the files before the question was answered"
e2e_focus "$question"
xdotool key Escape
question_gone() {
	! e2e_find_window Rename >/dev/null
}
e2e_wait_for "$E2E_STEP_TIMEOUT" question_gone || fail "the question did not close"
e2e_focus "$window"
xdotool key Escape
settle refused both_unchanged

# A file dragged onto a folder row moves into the folder.
moved_into_alpha() {
	[ -f "$tree/alpha/run.sh" ] && [ ! -e "$tree/run.sh" ] &&
		[ "$(children alpha)" = "back inner.txt nested run.sh " ]
}
drag_row() {
	local begin end width shown
	read -r begin end width shown <<<"$(column 3)"
	local x from to
	x=$(int "$(calc "($begin + $end) / 2")")
	from=$(int "$(calc "($(row "$1" top) + $(row "$1" bottom)) / 2")")
	to=$(int "$(calc "($(row "$2" top) + $(row "$2" bottom)) / 2")")
	xdotool mousemove --window "$window" "$x" "$from"
	sleep "$double_click_pause"
	xdotool mousedown 1
	sleep "$click_pause"
	local step
	for step in 3 6 10; do
		xdotool mousemove --window "$window" "$x" $((from - step))
		sleep "$click_pause"
	done
	xdotool mousemove --window "$window" "$x" "$to"
	sleep 0.2
	xdotool mousemove --window "$window" "$((x + 1))" "$to"
	sleep 0.2
	xdotool mouseup 1
	sleep "$click_pause"
}
# The dragged file is selected first: a press on a row that is not selected
# starts a selection by dragging instead.
click_row run.sh
settle drag-selected selected_is run.sh
drag_row run.sh alpha
settle moved moved_into_alpha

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
echo "file_browser: closing the window ended the program with status 0"

# --- the start path ------------------------------------------------------------

# A path that cannot be shown: one line with the system's reason on stderr, exit
# status 2, and no window.
while IFS='|' read -r path reason; do
	set +e
	env -u KIT_DISPLAY "$program" "$path" >"$work/bad.out" 2>"$work/bad.err"
	status=$?
	set -e
	[ "$status" = 2 ] || fail "$path: the program ended with status $status, not 2"
	expected="FileBrowser: $path: $reason"
	[ "$(cat "$work/bad.err")" = "$expected" ] ||
		fail "$path: the program said \"$(cat "$work/bad.err")\", not \"$expected\""
	[ ! -s "$work/bad.out" ] || fail "$path: the program wrote to stdout"
	if e2e_find_window "$title" >/dev/null 2>&1; then
		fail "$path: a window opened"
	fi
done <<EOF_PATHS
$tree/missing|No such file or directory
$tree/small.txt/inside|Not a directory
EOF_PATHS
echo "file_browser: paths that cannot be shown end the program with status 2 and the reason"

# A path to a file shows the folder holding it with the file selected; * on a
# folder then opens everything under it.
start_browser "$tree/medium.dat"
settle file-selected selected_is medium.dat
click_row alpha
settle alpha-selected selected_is alpha
e2e_focus "$window"
xdotool key --delay 50 asterisk
settle alpha-whole eval '[ "$(row alpha expanded)" = 1 ] && [ "$(row nested expanded)" = 1 ] && [ "$(children nested)" = "deep.txt " ]'
e2e_close "$window"
e2e_wait_for "$exit_timeout" program_ended ||
	fail "the program did not end after its window closed"
wait "$pid" || fail "the program for a path to a file ended with status $?"
pid=
result=passed
