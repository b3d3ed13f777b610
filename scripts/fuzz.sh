#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time:
#   fuzz.sh SECONDS [BUILD_DIR]
# The inputs found on the way are kept in BUILD_DIR/corpus/<target>, so that a later
# run starts from them; a crashing input is written into BUILD_DIR/findings and the
# script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz.sh SECONDS [BUILD_DIR]}
build=${2:-$root/build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=$(nproc)
# The machine is shared with other builds.
max_jobs=8
if [ "$jobs" -gt "$max_jobs" ]; then jobs=$max_jobs; fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTABULON_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs" --target message_unflatten_fuzzer message_fuzz_seeds

corpus="$build/corpus/message_unflatten"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
"$build/tests/fuzz/message_fuzz_seeds" "$corpus"

# A length field of 4 GB must be refused, not allocated: the memory limit turns an
# allocation the input cannot justify into a finding.
echo "== fuzzing BMessage::Unflatten for $seconds s"
"$build/tests/fuzz/message_unflatten_fuzzer" "$corpus" \
	-max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=64 \
	-artifact_prefix="$findings/" -print_final_stats=1
