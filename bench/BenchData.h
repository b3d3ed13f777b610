// BenchData: the rows of a benchmark data file, read from tab-separated lines of
// six fields each: level, is-super-item (0/1), expanded (0/1), icon name, name,
// description. The rows come in outline order.
#ifndef BENCH_DATA_H
#define BENCH_DATA_H

#include <stddef.h>
#include <stdint.h>

#include <istream>
#include <string>
#include <vector>

class BenchData {
public:
	struct Row {
		uint32_t level;
		bool superitem;
		bool expanded;
		std::string icon;
		std::string name;
		std::string description;
	};

	// Reads every line of the stream. Any field may be empty, the last one too,
	// and blank lines at the end of the file are ignored. On a malformed line it
	// returns false, keeps no rows and gives that line's number (counted from 1)
	// through BadLine.
	bool Read(std::istream& in);

	const std::vector<Row>& Rows() const { return rows; }
	size_t BadLine() const { return badLine; }

private:
	static bool ParseLine(const std::string& line, uint32_t previousLevel,
		bool first, Row* row);

	std::vector<Row> rows;
	size_t badLine = 0;
};

#endif	// BENCH_DATA_H
