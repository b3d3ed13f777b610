// BenchData: the rows of a benchmark data file, read from tab-separated lines of
// six fields each: level, is-super-item (0/1), expanded (0/1), icon name, name,
// description. The rows come in outline order.
//
// The texts are held compactly, since every workload's process inherits them and
// its resident size counts them: the names and descriptions lie one after another
// in one block, each ended by a zero, and each distinct icon name is kept once.
#ifndef BENCH_DATA_H
#define BENCH_DATA_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <istream>
#include <string>
#include <vector>

class BenchData {
public:
	// The texts point into the BenchData that read them and stay valid until it
	// reads again or ends.
	struct Row {
		uint32_t level;
		bool superitem;
		bool expanded;
		const char* icon;
		const char* name;
		const char* description;
	};

	BenchData() = default;
	// The rows point into this object's own texts.
	BenchData(const BenchData&) = delete;
	BenchData& operator=(const BenchData&) = delete;

	// Reads every line of the stream. Any field may be empty, the last one too,
	// and blank lines at the end of the file are ignored. On a malformed line it
	// returns false, keeps no rows and gives that line's number (counted from 1)
	// through BadLine.
	bool Read(std::istream& in);

	const std::vector<Row>& Rows() const { return rows; }
	size_t BadLine() const { return badLine; }

private:
	// Where a row's name and description lie in texts while the block is built.
	struct TextPlace {
		size_t name;
		size_t description;
	};

	bool ParseLine(const char* line, const char* end, uint32_t previousLevel, bool first,
		Row* row, TextPlace* place, char** write);
	const char* IconNamed(const char* name, size_t length);

	std::vector<Row> rows;
	std::string texts;
	std::deque<std::string> icons; // a deque, so that their texts never move
	size_t badLine = 0;
};

#endif // BENCH_DATA_H
