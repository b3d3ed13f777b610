#!/usr/bin/env bash
# A program asked for the screen that cannot open it says so in one line naming
# the display and the system's reason, and ends with a failure status, instead of running where nobody sees
# it: with a display of no server, and with no display named at all.
# Usage: no_display.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A display number that no server listens on here.
absent=":987"
if [ -e "/tmp/.X11-unix/X${absent#:}" ]; then
	echo "a server seems to listen on $absent; cannot test" >&2
	exit 1
fi

failed=0
# check NAME PROGRAM EXPECTED-TEXT ENV...: the program, run with the environment
# given, exits non-zero, prints nothing on its output and exactly one line on its
# error output, and that line holds the expected text.
check() {
	local name=$1 program=$2 expected=$3
	shift 3
	local status=0
	# The demonstration's memory of its header is off: it has its own tests, and
	# this one must not touch the user's configuration.
	env -u KIT_DISPLAY -u DISPLAY -u WAYLAND_DISPLAY TABULON_DEMO_STATE=0 \
		XDG_CONFIG_HOME="$out/config" "$@" "$build/$program" \
		>"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
	local lines
	lines=$(wc -l <"$out/stderr")
	if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || [ -s "$out/stdout" ] \
		|| ! grep -qF -- "$expected" "$out/stderr"; then
		echo "FAIL $name: status $status, $lines error lines:" >&2
		sed 's/^/  | /' "$out/stderr" "$out/stdout" >&2
		failed=1
	else
		echo "ok $name: $(cat "$out/stderr")"
	fi
}

for program in StringTruncationDemo ListExample; do
	check "$program with a display of no server" "$program" \
		"cannot open the display \"$absent\" (/tmp/.X11-unix/X${absent#:}: No such file or directory)" \
		DISPLAY="$absent"
	check "$program with no display named" "$program" \
		"neither DISPLAY nor WAYLAND_DISPLAY is set"
done
exit "$failed"
