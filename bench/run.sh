#!/usr/bin/env bash
# Builds the benchmark driver (Release), writes the data for 1,000, 10,000 and
# 100,000 rows in three shapes (a file-system tree, a flat list, and a tree of
# names in many scripts), runs every workload on each, and prints the figures;
# then the text path's own figures as texts grow (text_bench). A workload that timed out at one size is
# skipped at the larger ones.
#
# usage: bench/run.sh [--million] [--ten-million] [N ...]
#                                              (default N: 1000 10000 100000)
#   --million      also runs N = 1,000,000 after the other sizes: the tree shape, and
#                  the flat shape as far as it finishes (each repeat may take 120 s
#                  there; a workload past that, or past 60 s at a smaller N, is
#                  reported as a timeout and not run again).
#   --ten-million  also runs N = 10,000,000 after them (each repeat may take 180 s;
#                  a child holds some 4 GB there).
# env: CPUS=<taskset list> pins the driver to those CPUs (on a shared machine);
#      SHARED=<the shared folder> when it is not beside the project.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The data generator lives in the shared folder beside the project.
generator="${SHARED:-$root/../shared}/bench/gen_tree.py"
if [ ! -f "$generator" ]; then
	echo "bench: $generator not found" >&2
	exit 1
fi

# The largest size runs only when asked for: it takes far longer than the others.
million=1000000
ten_million=10000000
with_million=""
with_ten_million=""
sizes=()
for arg in "$@"; do
	case "$arg" in
		--million) with_million=1 ;;
		--ten-million) with_ten_million=1 ;;
		-*) echo "usage: bench/run.sh [--million] [--ten-million] [N ...]" >&2; exit 2 ;;
		*) sizes+=("$arg") ;;
	esac
done
if [ ${#sizes[@]} -eq 0 ]; then
	sizes=(1000 10000 100000)
fi
if [ -n "$with_million" ]; then
	sizes+=("$million")
fi
if [ -n "$with_ten_million" ]; then
	sizes+=("$ten_million")
fi

bash scripts/setup.sh
build="$root/build-bench"
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon_bench text_bench -j "$jobs" >/dev/null
data="$build/data"
mkdir -p "$data"

echo "machine: $(nproc) cores, $(uname -m), $(date -u +%Y-%m-%d)${CPUS:+, pinned to CPUs $CPUS}"
for shape in tree flat scripts; do
	skip=""
	for n in "${sizes[@]}"; do
		file="$data/$shape-$n.tsv"
		if [ ! -s "$file" ]; then
			if [ "$shape" = scripts ]; then
				python3 "$root/bench/gen_scripts.py" "$n" 1 >"$file"
			elif [ "$shape" = flat ]; then
				python3 "$generator" "$n" 1 flat >"$file"
			else
				python3 "$generator" "$n" 1 >"$file"
			fi
		fi
		echo "== $shape, N = $n"
		out=$(${CPUS:+taskset -c "$CPUS"} "$build/bench/tabulon_bench" "$file" \
			${skip:+--skip "$skip"})
		echo "$out"
		for w in $(echo "$out" | awk '$3 == "timeout" { print $1 }'); do
			skip="${skip:+$skip,}$w"
		done
	done
done
echo "== text"
"$build/bench/text_bench"
