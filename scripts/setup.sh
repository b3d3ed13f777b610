#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and run the project;
# with --programs, only what building and starting the demonstration and the
# examples takes (their virtual-display session included), without the tests'
# and the fuzz targets' packages. Quick and harmless when everything is there: it
# only asks apt for missing packages.
set -euo pipefail

programs_only=false
if [ "${1:-}" = "--programs" ]; then
	programs_only=true
fi

# The programs' build and their session on a virtual display.
program_packages=(
	build-essential cmake pkg-config python3
	libsdl2-dev libfreetype-dev libfontconfig1-dev fonts-dejavu-core libpng-dev
	libharfbuzz-dev libicu-dev
	# Faces the text tests draw with (they skip, saying so, what a missing face
	# leaves out) and the reference renderer they compare against.
	fonts-noto-core fonts-noto-color-emoji fonts-noto-cjk pango1.0-tools
	xvfb xdotool x11-utils imagemagick
)
# The tests' and the package checks' too (lintian and dpkg-dev for the Debian
# packages, file and binutils to look into their libraries, xclip to read the
# clipboard as a second program).
packages=("${program_packages[@]}" git libgtest-dev googletest lintian dpkg-dev file
	binutils xclip)
# The fuzz targets want clang with libFuzzer and the sanitizers' runtime. Nothing
# else needs them, so a failure to install them is only said.
fuzz_packages=(clang libclang-rt-14-dev)

# install PACKAGE...: installs those of the packages that are missing.
install() {
	local missing=()
	for p in "$@"; do
		if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
			missing+=("$p")
		fi
	done
	if [ ${#missing[@]} -eq 0 ]; then
		return 0
	fi
	echo "setup: installing ${missing[*]}"
	local sudo=""
	if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
	$sudo apt-get update -qq
	# Through env, so that sudo, which resets the environment, passes it on.
	$sudo env DEBIAN_FRONTEND=noninteractive \
		apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

if $programs_only; then
	install "${program_packages[@]}"
	exit 0
fi
install "${packages[@]}"
if ! install "${fuzz_packages[@]}"; then
	echo "setup: the fuzz toolchain did not install; the fuzz targets are skipped"
fi
