#!/usr/bin/env bash
# Drives the file browser in a real window on a private X server, on a folder of
# names a user in Tokyo, Seoul, Cairo or Tel Aviv has, with emoji and accented
# Latin among them: the names are sorted in the order of the user's language with
# numbers by value, and after the "Name" column is dragged narrower each name is
# cut at whole graphemes with its full stops, at the right of a left-to-right name
# and (as drawn) at the left of a right-to-left one. After every step the screen
# must show exactly what the program drew (its own framebuffer, written through
# FILE_BROWSER_DUMP).
#
# Usage: file_browser_scripts.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/xsession.sh"
e2e_require Xvfb xdotool import convert python3 awk

program="$build/FileBrowser"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
title="File browser"
pid=
e2e_begin file_browser_scripts pid

folder="$work/names"
mkdir -p "$folder"
names=(
	"日本語のファイル.txt" "한국어_문서.txt" "مرحبا_بالعالم.txt" "שלום_עולם.txt"
	"👍🏽_ok.txt" "Ünïcödé.txt" "Zeta.txt" "résumé.pdf" "file2.txt" "file10.txt"
	"file1.txt" "Éclair.txt"
)
for name in "${names[@]}"; do
	: >"$folder/$name"
done
# The root order with numbers by value: symbols before letters, accents after
# the letters they are on, Latin before Hebrew, Arabic, Hangul and Han.
expected="👍🏽_ok.txt|Éclair.txt|file1.txt|file2.txt|file10.txt|résumé.pdf|Ünïcödé.txt|Zeta.txt|שלום_עולם.txt|مرحبا_بالعالم.txt|한국어_문서.txt|日本語のファイル.txt|"

dump="$work/dump"
take_snapshot() {
	e2e_snapshot "$dump" "$window" "$work"
}
state() {
	awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print; exit }' \
		"$work/current.state"
}
# The rows of the folder, by a field: 12 the name, 16 the name as shown.
level_one() {
	awk -F'\t' -v field="$1" '$1 == "row" && $3 == 1 { printf "%s|", $field }' \
		"$work/current.state"
}
shown_name() {
	awk -F'\t' -v name="$1" '$1 == "row" && $12 == name { print $16; exit }' \
		"$work/current.state"
}

sorted() {
	[ "$(level_one 12)" = "$expected" ]
}
# Every long name is cut: a prefix of whole graphemes of its name and three full
# stops (the names here have no combining marks, so whole characters will do).
cut() {
	local name shown
	for name in "日本語のファイル.txt" "مرحبا_بالعالم.txt" "שלום_עולם.txt" "Ünïcödé.txt"; do
		shown=$(shown_name "$name")
		case "$shown" in *...) ;; *) return 1 ;; esac
		case "$name" in "${shown%...}"*) ;; *) return 1 ;; esac
	done
}

e2e_start_xvfb "$work/xvfb.log"
env -u KIT_DISPLAY LANG=en_US.UTF-8 LC_ALL= LC_COLLATE= FILE_BROWSER_DUMP="$dump" \
	"$program" "$folder" >"$work/program.log" 2>&1 &
pid=$!
e2e_wait_for "$E2E_STEP_TIMEOUT" e2e_find_window "$title" >/dev/null ||
	fail "the window did not appear"
window=$(e2e_find_window "$title")
e2e_settle opened take_snapshot sorted

# Drag the right edge of "Name" in the header to the left.
read -r _ name_end _ _ <<<"$(awk '$1 == "column" && $2 == 2 { print $3, $4, $5, $6 }' \
	"$work/current.state")"
# The state's places are the window's own.
read -r left top right bottom <<<"$(state header)"
y=$(( (top + bottom) / 2 ))
x=$(printf '%.0f' "$(awk "BEGIN { print $left + $name_end }")")
xdotool mousemove --window "$window" "$x" "$y"
sleep 0.06
xdotool mousedown 1
for step in 25 50 75 100 125 150; do
	sleep 0.06
	xdotool mousemove --window "$window" "$((x - step))" "$y"
done
sleep 0.1
xdotool mouseup 1
e2e_settle narrowed take_snapshot cut

program_ended() {
	! kill -0 "$pid" 2>/dev/null
}
e2e_close "$window"
e2e_wait_for 20 program_ended || fail "the program did not end after its window closed"
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
result=passed
