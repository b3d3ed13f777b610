#!/usr/bin/env bash
# Uses Tabulon as its users do. Installs the build into a temporary prefix, then
# builds and runs (headless) the guide's programs, a program of the kit alone and
# each public header alone against it: through the CMake package, through the
# guide's own CMakeLists.txt, through pkg-config, against the static libraries
# (a build with TABULON_SHARED_LIBS=OFF) and with Tabulon's source added by
# add_subdirectory (whose ctest must list no test of Tabulon's). Every warning
# is an error. Then checks that the guide shows the compiled files as they are and
# that the Debian packages hold what the install puts under the prefix.
# Usage: run.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The consumers' builds run beside other tests.
jobs=4
export KIT_DISPLAY=headless

step() { echo "== $*"; }

step "the guide's code blocks"
python3 "$root/tests/consumer/check_guide.py" "$root/docs/USING.md" "$root"

step "install into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

step "CMake package: find_package(Tabulon)"
cmake -S "$root/tests/consumer" -B "$work/package" -DCMAKE_PREFIX_PATH="$prefix" \
	-DGUIDE_EXAMPLES="$root/docs/examples" >/dev/null
cmake --build "$work/package" -j "$jobs" >/dev/null
(cd "$work/package" && ctest --output-on-failure | grep "tests passed")

step "the guide's CMakeLists.txt"
cmake -S "$root/docs/examples" -B "$work/guide" -DCMAKE_PREFIX_PATH="$prefix" \
	-DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >/dev/null
cmake --build "$work/guide" -j "$jobs" >/dev/null
DISPLAY=:987 "$work/guide/files"
echo "files ran and ended with status 0"

step "pkg-config"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
mkdir "$work/pc"
cp "$root/docs/examples/minimal.cpp" "$work/pc/"
# The guide's command as it stands, with warnings made errors.
c++() { command c++ -Werror "$@"; }
(cd "$work/pc" && source "$root/docs/examples/build-with-pkg-config.sh" \
	&& LD_LIBRARY_PATH="$prefix/lib" DISPLAY=:987 ./files)
unset -f c++
echo "files ran and ended with status 0"

step "the static libraries (TABULON_SHARED_LIBS=OFF) through pkg-config and find_package"
cmake -S "$root" -B "$work/static" -DTABULON_SHARED_LIBS=OFF -DTABULON_BUILD_TESTS=OFF \
	-DTABULON_BUILD_DEMO=OFF -DTABULON_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$work/static" -j "$jobs" >/dev/null
cmake --install "$work/static" --prefix "$work/static-prefix" >/dev/null
if ls "$work"/static-prefix/lib/*.so* >/dev/null 2>&1; then
	echo "the static install holds shared libraries" >&2
	exit 1
fi
mkdir "$work/static-pc"
cp "$root/docs/examples/minimal.cpp" "$work/static-pc/"
c++() { command c++ -Werror "$@"; }
(cd "$work/static-pc" && PKG_CONFIG_PATH="$work/static-prefix/lib/pkgconfig" \
	&& export PKG_CONFIG_PATH && source "$root/docs/examples/build-with-pkg-config.sh" \
	&& DISPLAY=:987 ./files)
unset -f c++
cmake -S "$root/docs/examples" -B "$work/static-guide" \
	-DCMAKE_PREFIX_PATH="$work/static-prefix" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
	>/dev/null
cmake --build "$work/static-guide" -j "$jobs" >/dev/null
DISPLAY=:987 "$work/static-guide/files"
echo "files ran against the static libraries, built both ways"

step "add_subdirectory"
cmake -S "$root/tests/consumer" -B "$work/subdirectory" -DTABULON_SOURCE="$root" \
	-DGUIDE_EXAMPLES="$root/docs/examples" >/dev/null
cmake --build "$work/subdirectory" -j "$jobs" >/dev/null
(cd "$work/subdirectory" && ctest --output-on-failure | grep "tests passed")
foreign=$(cd "$work/subdirectory" && ctest -N | awk '/Test +#/ { print $3 }' \
	| grep -Ev '^(guide_[A-Za-z0-9_]+|kit_only)$' || true)
if [ -n "$foreign" ]; then
	echo "Tabulon's own tests reached the consumer's ctest:" $foreign >&2
	exit 1
fi

step "Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
# The packages' files and links together are the install's.
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/installed"
for deb in "$work"/deb/*.deb; do
	dpkg-deb -f "$deb" Package Version Depends >&2
	dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||'
done | sort >"$work/packaged"
if ! diff -u "$work/installed" "$work/packaged"; then
	echo "the Debian packages hold other files than the install" >&2
	exit 1
fi
echo "the packages hold the $(wc -l <"$work/packaged") installed files and links under /usr"
