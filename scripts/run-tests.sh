#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build (unit, view and end-to-end
# tests, then programs built against its installed package), then all of them
# again under AddressSanitizer with the leak checker and UndefinedBehaviorSanitizer
# (so the real programs must also end without leaks), the unit and view tests
# under ThreadSanitizer (the screen's libraries are not built for it), and, where
# clang can build them, the fuzz targets for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
jobs=${TABULON_JOBS:-$(nproc)}

echo "== build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
(cd build && ctest --output-on-failure -j "$jobs" -LE package)
echo "== the installed package: CMake, pkg-config and add_subdirectory consumers"
(cd build && ctest --output-on-failure -L package)

# A short, bounded run; scripts/fuzz.sh SECONDS runs longer ones.
fuzz_seconds=60
if command -v clang++ >/dev/null && echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
		| clang++ -x c++ -fsanitize=fuzzer,address -o /dev/null - 2>/dev/null; then
	echo "== fuzz targets for $fuzz_seconds s"
	bash scripts/fuzz.sh "$fuzz_seconds" build-fuzz
else
	echo "== fuzz targets skipped: no clang with libFuzzer"
fi

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTABULON_SANITIZE=address
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --output-on-failure -j "$jobs")

echo "== tests under ThreadSanitizer"
bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DTABULON_SANITIZE=thread
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	ctest --output-on-failure -j "$jobs" -LE e2e)

