// populate_floor: what making N rows costs before any of the list's own work, the
// floor under the populate workload: the first touch of N × B bytes of fresh memory
// (B the bytes a row and its texts take), in ordinary pages and in a region advised
// to take transparent huge pages, the way the row arena maps its regions. Prints
// "touch_4k <n> <milliseconds>" and "touch_huge <n> <milliseconds>", each the
// median of five runs, each run on memory mapped anew.
//
// usage: populate_floor N BYTES_A_ROW
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const int kRuns = 5;
const size_t kHugePage = size_t(2) << 20;
// One write a row, as a constructor's first store; the kernel zeroes the rest of
// each page on the first touch anyway.
double
TouchMs(size_t rows, size_t bytesARow, bool huge)
{
	size_t bytes = rows * bytesARow;
	size_t mapped = bytes + kHugePage;
	char* region = static_cast<char*>(
		mmap(NULL, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
	if (region == MAP_FAILED)
		return -1;
	char* start = reinterpret_cast<char*>(
		(reinterpret_cast<uintptr_t>(region) + kHugePage - 1) & ~(kHugePage - 1));
	madvise(start, bytes, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
	auto begin = std::chrono::steady_clock::now();
	for (size_t i = 0; i < rows; i++)
		start[i * bytesARow] = static_cast<char>(i);
	auto end = std::chrono::steady_clock::now();
	munmap(region, mapped);
	return std::chrono::duration<double, std::milli>(end - begin).count();
}

double
MedianMs(size_t rows, size_t bytesARow, bool huge)
{
	std::vector<double> times;
	for (int i = 0; i < kRuns; i++)
		times.push_back(TouchMs(rows, bytesARow, huge));
	std::sort(times.begin(), times.end());
	return times[kRuns / 2];
}

} // namespace

int
main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: %s N BYTES_A_ROW\n", argv[0]);
		return 2;
	}
	size_t rows = strtoull(argv[1], NULL, 10);
	size_t bytesARow = strtoull(argv[2], NULL, 10);
	if (rows == 0 || bytesARow == 0) {
		fprintf(stderr, "%s: N and BYTES_A_ROW must be positive\n", argv[0]);
		return 2;
	}
	printf("touch_4k %zu %.2f\n", rows, MedianMs(rows, bytesARow, false));
	printf("touch_huge %zu %.2f\n", rows, MedianMs(rows, bytesARow, true));
	return 0;
}
