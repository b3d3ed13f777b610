// BenchData: the whole stream is read into one buffer and parsed in place. Each
// good line's name and description are moved down to the end of the texts kept so
// far (which never passes the line being read: a line holds at least its level and
// flags besides them), and the buffer is then cut to what was kept.
#include "BenchData.h"

#include <string.h>

#include <algorithm>

namespace {

// Level, is-super-item, expanded, icon, name, description.
const size_t kFieldCount = 6;
// The stream is read in pieces of this size when its length is not known.
const size_t kReadPiece = 1 << 16;

bool
ParseFlag(const char* field, const char* end, bool* flag)
{
	if (end - field != 1 || (*field != '0' && *field != '1'))
		return false;
	*flag = *field == '1';
	return true;
}

bool
ParseLevel(const char* field, const char* end, uint32_t* level)
{
	if (field == end)
		return false;
	uint64_t value = 0;
	for (const char* c = field; c < end; c++) {
		if (*c < '0' || *c > '9')
			return false;
		value = value * 10 + (*c - '0');
		if (value > UINT32_MAX)
			return false;
	}
	*level = static_cast<uint32_t>(value);
	return true;
}

std::string
ReadAll(std::istream& in)
{
	std::string all;
	if (!in)
		return all;
	std::streampos start = in.tellg();
	if (start != std::streampos(-1) && in.seekg(0, std::ios::end)) {
		std::streampos end = in.tellg();
		if (end != std::streampos(-1) && end > start)
			all.reserve(static_cast<size_t>(end - start));
		in.seekg(start);
	}
	in.clear();
	char piece[kReadPiece];
	while (in.read(piece, sizeof(piece)) || in.gcount() > 0)
		all.append(piece, static_cast<size_t>(in.gcount()));
	return all;
}

} // namespace

const char*
BenchData::IconNamed(const char* name, size_t length)
{
	for (const std::string& icon : icons) {
		if (icon.size() == length && memcmp(icon.data(), name, length) == 0)
			return icon.c_str();
	}
	icons.emplace_back(name, length);
	return icons.back().c_str();
}

bool
BenchData::ParseLine(const char* line, const char* end, uint32_t previousLevel,
	bool first, Row* row, TextPlace* place, char** write)
{
	// The field i runs from starts[i] to ends[i].
	const char* starts[kFieldCount];
	const char* ends[kFieldCount];
	size_t count = 0;
	starts[count] = line;
	for (const char* c = line; c < end; c++) {
		if (*c != '\t')
			continue;
		if (count + 1 == kFieldCount)
			return false;
		ends[count++] = c;
		starts[count] = c + 1;
	}
	ends[count++] = end;
	if (count != kFieldCount)
		return false;
	if (!ParseLevel(starts[0], ends[0], &row->level)
		|| !ParseFlag(starts[1], ends[1], &row->superitem)
		|| !ParseFlag(starts[2], ends[2], &row->expanded))
		return false;
	// In outline order a row is at most one level deeper than the row before it,
	// and the first row is at the outermost level.
	uint32_t deepest = first ? 0 : previousLevel + 1;
	if (row->level > deepest)
		return false;
	row->icon = IconNamed(starts[3], ends[3] - starts[3]);
	char* start = &texts[0];
	const size_t kTexts[] = {4, 5};
	size_t* places[] = {&place->name, &place->description};
	for (size_t i = 0; i < 2; i++) {
		size_t length = ends[kTexts[i]] - starts[kTexts[i]];
		*places[i] = *write - start;
		memmove(*write, starts[kTexts[i]], length);
		*write += length;
		*(*write)++ = '\0';
	}
	return true;
}

bool
BenchData::Read(std::istream& in)
{
	rows.clear();
	icons.clear();
	badLine = 0;
	texts = ReadAll(in);
	rows.reserve(std::count(texts.begin(), texts.end(), '\n') + 1);
	std::vector<TextPlace> places;
	places.reserve(rows.capacity());

	// A blank line is only allowed at the end: the first blank line after which
	// rows follow is the malformed one.
	size_t firstBlank = 0;
	size_t number = 0;
	char* write = &texts[0];
	const char* next = texts.data();
	const char* end = texts.data() + texts.size();
	while (next < end) {
		const char* line = next;
		const char* lineEnd = static_cast<const char*>(memchr(line, '\n', end - line));
		if (lineEnd == NULL)
			lineEnd = end;
		next = lineEnd + 1;
		number++;
		if (line == lineEnd) {
			if (firstBlank == 0)
				firstBlank = number;
			continue;
		}
		Row row;
		TextPlace place;
		bool fine = firstBlank == 0
			&& ParseLine(line, lineEnd, rows.empty() ? 0 : rows.back().level,
				rows.empty(), &row, &place, &write);
		if (!fine) {
			badLine = firstBlank != 0 ? firstBlank : number;
			rows.clear();
			icons.clear();
			texts.clear();
			texts.shrink_to_fit();
			return false;
		}
		rows.push_back(row);
		places.push_back(place);
	}

	// The kept texts move to a block of their own size; only then are the rows
	// pointed at them.
	texts.resize(write - texts.data());
	texts.shrink_to_fit();
	rows.shrink_to_fit();
	for (size_t i = 0; i < rows.size(); i++) {
		rows[i].name = texts.data() + places[i].name;
		rows[i].description = texts.data() + places[i].description;
	}
	return true;
}
