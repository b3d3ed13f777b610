#!/usr/bin/env bash
# Builds the Debian packages: package.sh DIR configures a Release build of the
# libraries alone for /usr in DIR (the libraries then go to the system's multiarch
# library folder), builds it and runs cpack there. The packages land in DIR:
# libtabulon0 (the shared libraries), libtabulon-dev (headers, CMake package,
# pkg-config file) and their -dbgsym packages (the stripped debug information).
# TABULON_PACKAGE_MAINTAINER in the environment names the maintainer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	-DTABULON_BUILD_TESTS=OFF -DTABULON_BUILD_DEMO=OFF -DTABULON_BUILD_EXAMPLES=OFF)
if [ -n "${TABULON_PACKAGE_MAINTAINER:-}" ]; then
	options+=("-DTABULON_PACKAGE_MAINTAINER=$TABULON_PACKAGE_MAINTAINER")
fi
bash "$root/scripts/build.sh" "$dir" "${options[@]}" "$@" >/dev/null
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/*.deb "$dir"/*.ddeb 2>/dev/null
