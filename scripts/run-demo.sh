#!/usr/bin/env bash
# Sets up, builds and starts the demonstration.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x build/StringTruncationDemo ]; then
	exec build/StringTruncationDemo
fi
echo "The demonstration is not built yet."
