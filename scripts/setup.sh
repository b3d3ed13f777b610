#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and run the project.
# Quick and harmless when everything is there: it only asks apt for missing packages.
set -euo pipefail

packages=(
	build-essential cmake pkg-config git python3
	libgtest-dev googletest
	libsdl2-dev libfreetype-dev libfontconfig1-dev fonts-dejavu-core libpng-dev
	xvfb xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
	if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
		missing+=("$p")
	fi
done

if [ ${#missing[@]} -gt 0 ]; then
	echo "setup: installing ${missing[*]}"
	sudo=""
	if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
	$sudo apt-get update -qq
	# Through env, so that sudo, which resets the environment, passes it on.
	$sudo env DEBIAN_FRONTEND=noninteractive \
		apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
