#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
cmake -S "$root" -B "$dir" "$@" >/dev/null
# TABULON_JOBS limits the parallel compilers on a shared machine.
cmake --build "$dir" -j "${TABULON_JOBS:-$(nproc)}"
