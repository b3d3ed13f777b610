#!/usr/bin/env bash
# The Debian packages as a distribution would ship them: builds libtabulon0 and
# libtabulon-dev from a Release build for /usr (scripts/package.sh), has lintian
# check both (no errors allowed), checks that the libraries are stripped, with their
# debug information in the -dbgsym package, and export the public API alone, then
# unpacks both into a scratch root and builds the guide's program against them,
# through pkg-config and through find_package, and runs it headless. A generic
# header name must not be reachable from the include path the package gives.
# Usage: run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KIT_DISPLAY=headless
# The display named is one of no server, so a program that ignored KIT_DISPLAY
# would fail.
export DISPLAY=:987
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

step "the packages, from a Release build for /usr"
TABULON_JOBS=${TABULON_JOBS:-4} bash "$root/scripts/package.sh" "$work/release"
runtime=$(ls "$work"/release/libtabulon0_*.deb)
development=$(ls "$work"/release/libtabulon-dev_*.deb)
debug=$(ls "$work"/release/libtabulon0-dbgsym_*.ddeb)
for deb in "$runtime" "$development"; do
	package=$(dpkg-deb -f "$deb" Package)
	# The listing is read whole: grep -q would stop reading early, and the listing
	# killed by the broken pipe fails the pipeline.
	contents=$(dpkg-deb -c "$deb")
	grep -q "/usr/share/doc/$package/copyright$" <<<"$contents" \
		|| fail "$package has no copyright file"
	grep -q "/usr/share/doc/$package/changelog.gz$" <<<"$contents" \
		|| fail "$package has no changelog"
	maintainer=$(dpkg-deb -f "$deb" Maintainer)
	[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] \
		|| fail "$package's maintainer is not a name and an address: $maintainer"
done

step "lintian"
# lintian says that it runs as root on a line of its own; errors begin with "E:".
lintian "$runtime" "$development" 2>&1 | grep -v 'root privileges' | tee "$work/lintian" \
	|| true
if grep -q '^E:' "$work/lintian"; then
	fail "lintian reports errors"
fi
echo "no errors"

step "unpacked into a scratch root"
scratch="$work/root"
for deb in "$runtime" "$development" "$debug"; do
	dpkg-deb -x "$deb" "$scratch"
done
library=$(find "$scratch/usr/lib" -name 'libtabulon.so.0' -print -quit)
[ -n "$library" ] || fail "no libtabulon.so.0 in the packages"
libdir=$(dirname "$library")
echo "libraries in ${libdir#"$scratch"}"
for library in libtabulon.so.0 libtabulon-kit.so.0; do
	soname=$(readelf -d "$libdir/$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
	[ "$soname" = "$library" ] || fail "$library has the soname '$soname'"
	kind=$(file -L "$libdir/$library")
	[[ $kind == *', stripped'* ]] || fail "$library is not stripped"
	build_id=$(readelf -n "$libdir/$library" | sed -n 's/.*Build ID: \(.*\)/\1/p')
	[ -f "$scratch/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] \
		|| fail "the debug information of $library is not in the -dbgsym package"
done
# The libraries' insides stay inside: the window's and the views' machinery, the
# painter and the font engines are no exported symbol; the public classes are.
exported=$(nm -D --defined-only "$libdir/libtabulon-kit.so.0" "$libdir/libtabulon.so.0" \
	| c++filt)
for inside in WindowState:: ViewState:: InputState:: Painter:: FontEngine:: GlyphCache:: \
	kit_app::; do
	if grep -q "$inside" <<<"$exported"; then
		fail "the libraries export $inside"
	fi
done
for public in 'BWindow::BWindow' 'BApplication::Run' 'Tabulon::Tabulon' \
	'TBNColumn::TBNColumn' 'BetterScrollView::BetterScrollView'; do
	grep -q "$public" <<<"$exported" || fail "the libraries do not export $public"
done
echo "they export the public API alone ($(wc -l <<<"$exported") symbols)"

step "the guide's program through pkg-config"
export PKG_CONFIG_PATH="$libdir/pkgconfig"
mkdir "$work/pc"
cp "$root/docs/examples/minimal.cpp" "$work/pc/"
(cd "$work/pc" && source "$root/docs/examples/build-with-pkg-config.sh" \
	&& LD_LIBRARY_PATH="$libdir" ./files)
echo "files ran and ended with status 0"
cflags=$(pkg-config --cflags tabulon)
# One include folder, the prefix's include (the file names it relative to itself).
read -r -a flags <<<"$cflags"
[ ${#flags[@]} -eq 1 ] && [ "${flags[0]#-I}" != "${flags[0]}" ] \
	&& [ "$(realpath "${flags[0]#-I}")" = "$scratch/usr/include" ] \
	|| fail "pkg-config gives the flags '$cflags'"
if echo '#include <Window.h>' | c++ -x c++ -fsyntax-only $cflags - 2>/dev/null; then
	fail "<Window.h> is on the include path the package gives"
fi
echo "only <tabulon/...> is reachable from $cflags"

step "every installed header on its own"
# A public header that names a private one, or leans on another being included
# before it, fails here: each is compiled alone against the installed tree.
headers=0
for header in "$scratch"/usr/include/tabulon/*.h; do
	name=$(basename "$header")
	echo "#include <tabulon/$name>" | c++ -std=c++17 -x c++ -fsyntax-only $cflags - \
		|| fail "<tabulon/$name> does not compile on its own"
	headers=$((headers + 1))
done
echo "$headers headers compile alone"

step "the guide's program through find_package"
cmake -S "$root/docs/examples" -B "$work/guide" -DCMAKE_PREFIX_PATH="$scratch/usr" \
	-DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >/dev/null
cmake --build "$work/guide" >/dev/null
LD_LIBRARY_PATH="$libdir" "$work/guide/files"
echo "files ran and ended with status 0"
