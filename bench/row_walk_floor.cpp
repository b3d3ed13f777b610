// row_walk_floor: what a walk over N rows costs when it does nothing but read
// and write the rows' memory, the floor under expanding and collapsing a list.
//
// The rows are laid out as populating the demonstration's list lays them out:
// each a block of the demonstration row's size followed by a block of its texts,
// allocated one after the other, and reached through an array of pointers in
// list order. Each walk goes down the array once and prints
// "<walk> <n> <milliseconds> <nanoseconds a row>", the median of its repeats:
//   read_line         reads the first cache line of each row
//   write_line        reads and writes it (what taking a row out of a list does)
//   write_line_ahead  the same, asking for the row sixteen places ahead
//   write_3_lines_ahead  writes the first three lines of each row, asking ahead
//                     (a row brought in and told its Update)
//
// usage: row_walk_floor [N]   (default 1000000)
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

// The demonstration row and its texts as the allocator hands them out (see
// docs/DESIGN.md on what a row costs).
const size_t kRowBytes = 216;
const size_t kTextBytes = 80;
const size_t kLine = 64;
const int kRepeats = 5;
// As far ahead as the list's own walks ask.
const size_t kAhead = 16;

double
Median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

// The time of one walk, with the rows' lines out of the caches first: a walk
// over other memory larger than the last cache evicts them.
double
TimeWalk(const std::function<void()>& walk, std::vector<char>* evictor)
{
	for (size_t i = 0; i < evictor->size(); i += kLine)
		(*evictor)[i]++;
	auto start = std::chrono::steady_clock::now();
	walk();
	auto end = std::chrono::steady_clock::now();
	return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int
main(int argc, char** argv)
{
	size_t n = argc > 1 ? strtoul(argv[1], NULL, 10) : 1000000;
	if (n == 0) {
		fprintf(stderr, "usage: %s [N]\n", argv[0]);
		return 1;
	}
	std::vector<char*> rows(n);
	std::vector<char*> texts(n);
	for (size_t i = 0; i < n; i++) {
		rows[i] = static_cast<char*>(malloc(kRowBytes));
		texts[i] = static_cast<char*>(malloc(kTextBytes));
		memset(rows[i], 1, kRowBytes);
		memset(texts[i], 'a', kTextBytes);
	}
	std::vector<char> evictor(64 << 20);

	// The walks keep a sum, so that the reads are not taken away.
	volatile uint64_t sink = 0;
	struct Walk {
		const char* name;
		std::function<void()> run;
	};
	const Walk walks[] = {
		{"read_line",
			[&] {
				uint64_t sum = 0;
				for (size_t i = 0; i < n; i++)
					sum += rows[i][24];
				sink = sum;
			}},
		{"write_line",
			[&] {
				for (size_t i = 0; i < n; i++)
					rows[i][24]++;
			}},
		{"write_line_ahead",
			[&] {
				for (size_t i = 0; i < n; i++) {
					if (i + kAhead < n)
						__builtin_prefetch(rows[i + kAhead], 1, 3);
					rows[i][24]++;
				}
			}},
		{"write_3_lines_ahead",
			[&] {
				for (size_t i = 0; i < n; i++) {
					if (i + kAhead < n) {
						for (size_t line = 0; line < 3; line++)
							__builtin_prefetch(rows[i + kAhead] + line * kLine, 1, 3);
					}
					for (size_t line = 0; line < 3 && line * kLine < kRowBytes; line++)
						rows[i][line * kLine + 8]++;
				}
			}},
	};
	for (const Walk& walk : walks) {
		std::vector<double> times;
		for (int r = 0; r < kRepeats; r++)
			times.push_back(TimeWalk(walk.run, &evictor));
		double ms = Median(times);
		printf("%s %zu %.2f %.2f\n", walk.name, n, ms, ms * 1e6 / n);
	}
	for (size_t i = 0; i < n; i++) {
		free(rows[i]);
		free(texts[i]);
	}
	return 0;
}
