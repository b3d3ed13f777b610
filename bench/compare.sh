#!/usr/bin/env bash
# Builds the benchmark driver (Release, in build-bench/) and runs it side by side with
# the Qt peer through ../shared/bench/compare.sh: by default at 100,000 and 1,000,000
# rows, three runs a size, both programs interleaved and pinned to the same CPUs,
# with the peer given the driver's limit of 120 s a repeat at a million rows.
#
# usage: bench/compare.sh [N ...]          (default N: 100000 1000000)
#   env: RUNS (default 3), CPUS, SHAPES, WORK as compare.sh takes them;
#        SHARED=<the shared folder> when it is not beside the project
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
compare="${SHARED:-$root/../shared}/bench/compare.sh"
if [ ! -f "$compare" ]; then
	echo "bench: $compare not found" >&2
	exit 1
fi
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon_bench -j "${TABULON_JOBS:-4}" >/dev/null
sizes=("$@")
if [ ${#sizes[@]} -eq 0 ]; then
	sizes=(100000 1000000)
fi
RUNS=${RUNS:-3} TIMEOUT_MS=${TIMEOUT_MS:-120000} \
	bash "$compare" "$build/bench/tabulon_bench" "${sizes[@]}"
