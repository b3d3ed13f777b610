#include "BenchData.h"

#include <stdlib.h>

namespace {

// Level, is-super-item, expanded, icon, name, description.
const size_t kFieldCount = 6;

// Splits at every tab and keeps empty fields, the last one included.
std::vector<std::string> SplitAtTabs(const std::string& line)
{
	std::vector<std::string> fields;
	size_t start = 0;
	for (size_t tab; (tab = line.find('\t', start)) != std::string::npos;
			start = tab + 1)
		fields.push_back(line.substr(start, tab - start));
	fields.push_back(line.substr(start));
	return fields;
}

bool ParseFlag(const std::string& field, bool* flag)
{
	if (field != "0" && field != "1")
		return false;
	*flag = field == "1";
	return true;
}

bool ParseLevel(const std::string& field, uint32_t* level)
{
	if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
		return false;
	char* end = NULL;
	unsigned long value = strtoul(field.c_str(), &end, 10);
	if (*end != '\0' || value > UINT32_MAX)
		return false;
	*level = static_cast<uint32_t>(value);
	return true;
}

}	// namespace

bool BenchData::ParseLine(const std::string& line, uint32_t previousLevel,
	bool first, Row* row)
{
	std::vector<std::string> fields = SplitAtTabs(line);
	if (fields.size() != kFieldCount)
		return false;
	if (!ParseLevel(fields[0], &row->level) || !ParseFlag(fields[1], &row->superitem)
		|| !ParseFlag(fields[2], &row->expanded))
		return false;
	// In outline order a row is at most one level deeper than the row before it,
	// and the first row is at the outermost level.
	uint32_t deepest = first ? 0 : previousLevel + 1;
	if (row->level > deepest)
		return false;
	row->icon = fields[3];
	row->name = fields[4];
	row->description = fields[5];
	return true;
}

bool BenchData::Read(std::istream& in)
{
	rows.clear();
	badLine = 0;
	// A blank line is only allowed at the end: the first blank line after which
	// rows follow is the malformed one.
	size_t firstBlank = 0;
	size_t number = 0;
	std::string line;
	while (std::getline(in, line)) {
		number++;
		if (line.empty()) {
			if (firstBlank == 0)
				firstBlank = number;
			continue;
		}
		Row row;
		bool fine = firstBlank == 0 && ParseLine(line,
			rows.empty() ? 0 : rows.back().level, rows.empty(), &row);
		if (!fine) {
			badLine = firstBlank != 0 ? firstBlank : number;
			rows.clear();
			return false;
		}
		rows.push_back(row);
	}
	return true;
}
