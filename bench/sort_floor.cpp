// sort_floor: the floors under the sort_name workload, with no list and no rows of
// the list's: the names of a data file sorted as bare 32-byte entries (a 16-byte
// prefix of the name folded as the demonstration folds it, whether that is the whole
// name, and the name's address, compared on the name only where two prefixes are
// equal and not both whole), which is what a flat
// list's sort does once each row has given its prefix; and one walk over N blocks of
// B bytes laid out one after another as rows and their texts are, reading the first
// two cache lines of each with the same prefetching as the list's walks, which every
// pass over the rows of an outline costs at least. Prints "sort_entries <n> <ms>" and
// "row_walk <n> <ms>", each the median of five runs.
//
// usage: sort_floor DATA_FILE BYTES_A_ROW
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

const int kRuns = 5;
// The name is the fifth field of a line of the benchmark's data.
const int kNameField = 4;
const size_t kPrefixBytes = 16;
// As the list's walks: rows asked for this many places ahead.
const size_t kRowsAhead = 32;
const size_t kCacheLine = 64;

struct Entry {
	uint64_t high;
	uint64_t low;
	const char* name;
	// The name ends within the prefix: equal whole prefixes are equal names.
	bool whole;
};

unsigned char
Folded(unsigned char c)
{
	return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

int
CompareFolded(const char* a, const char* b)
{
	for (;; a++, b++) {
		int difference = Folded(*a) - Folded(*b);
		if (difference != 0 || *a == 0)
			return difference;
	}
}

Entry
EntryOf(const char* name)
{
	Entry entry = {0, 0, name, false};
	size_t i = 0;
	for (; i < kPrefixBytes && name[i] != 0; i++) {
		uint64_t& half = i < 8 ? entry.high : entry.low;
		half |= uint64_t(Folded(name[i])) << (8 * (7 - i % 8));
	}
	entry.whole = name[i] == 0;
	return entry;
}

template <typename Work>
double
MedianMs(const Work& work)
{
	std::vector<double> runs;
	for (int r = 0; r < kRuns; r++) {
		auto begin = std::chrono::steady_clock::now();
		work();
		auto end = std::chrono::steady_clock::now();
		runs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
	}
	std::sort(runs.begin(), runs.end());
	return runs[kRuns / 2];
}

} // namespace

int
main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: %s DATA_FILE BYTES_A_ROW\n", argv[0]);
		return 2;
	}
	FILE* file = fopen(argv[1], "r");
	size_t bytesARow = strtoul(argv[2], NULL, 10);
	if (file == NULL || bytesARow < 2 * kCacheLine) {
		fprintf(stderr, "%s: no data file, or rows of fewer than %zu bytes\n", argv[0],
			2 * kCacheLine);
		return 2;
	}
	// The names one after another in one block, as texts near their rows lie.
	std::string names;
	std::vector<size_t> starts;
	char* line = NULL;
	size_t capacity = 0;
	while (getline(&line, &capacity, file) > 0) {
		char* field = line;
		for (int f = 0; f < kNameField && field != NULL; f++) {
			field = strchr(field, '\t');
			if (field != NULL)
				field++;
		}
		if (field == NULL)
			continue;
		starts.push_back(names.size());
		names.append(field, strcspn(field, "\t\n"));
		names.push_back('\0');
	}
	free(line);
	fclose(file);
	size_t count = starts.size();

	std::vector<Entry> entries(count);
	double sortMs = MedianMs([&] {
		for (size_t i = 0; i < count; i++)
			entries[i] = EntryOf(names.data() + starts[i]);
		std::stable_sort(entries.begin(), entries.end(),
			[](const Entry& a, const Entry& b) {
				if (a.high != b.high)
					return a.high < b.high;
				if (a.low != b.low)
					return a.low < b.low;
				return !(a.whole && b.whole) && CompareFolded(a.name, b.name) < 0;
			});
	});
	printf("sort_entries %zu %.2f\n", count, sortMs);

	std::vector<char> rows(count * bytesARow, 1);
	uint64_t sum = 0;
	double walkMs = MedianMs([&] {
		for (size_t i = 0; i < count; i++) {
			const char* row = rows.data() + i * bytesARow;
			if (i + kRowsAhead < count) {
				__builtin_prefetch(row + kRowsAhead * bytesARow);
				__builtin_prefetch(row + kRowsAhead * bytesARow + kCacheLine);
			}
			sum += row[0] + row[kCacheLine];
		}
	});
	printf("row_walk %zu %.2f\n", count, walkMs);
	return sum == 0 ? 1 : 0;
}
