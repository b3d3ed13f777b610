// ToolTipLines: the text is split into words at spaces and into paragraphs at line
// breaks; each paragraph is laid greedily, word after word, and a word that fits
// no line is laid grapheme after grapheme (TextBoundaries.h). The cut line drops clusters from its end
// until it fits with "...".
#include "ToolTipLines.h"

#include <TextBoundaries.h>

#include <math.h>
#include <string.h>

#include <algorithm>

namespace {

const char* const kEllipsis = "...";

// The graphemes of a word, in order: a word is broken only between them.
std::vector<std::string>
Clusters(const std::string& word)
{
	std::vector<std::string> clusters;
	const std::vector<int32> bounds =
		kit_support::GraphemeBoundaries(word.data(), int32(word.size()));
	for (size_t i = 1; i < bounds.size(); i++)
		clusters.push_back(word.substr(bounds[i - 1], bounds[i] - bounds[i - 1]));
	return clusters;
}

// Lays one paragraph out onto `lines`.
void
LayParagraph(const std::string& paragraph, float width,
	const ToolTipLines::Measure& measure, std::vector<std::string>* lines)
{
	std::string line;
	size_t at = 0;
	while (at <= paragraph.size()) {
		size_t space = paragraph.find(' ', at);
		if (space == std::string::npos)
			space = paragraph.size();
		const std::string word = paragraph.substr(at, space - at);
		at = space + 1;
		if (word.empty())
			continue;
		const std::string joined = line.empty() ? word : line + " " + word;
		if (measure(joined) <= width) {
			line = joined;
			continue;
		}
		if (!line.empty())
			lines->push_back(line);
		line.clear();
		if (measure(word) <= width) {
			line = word;
			continue;
		}
		// Too long for any line: broken between its clusters.
		for (const std::string& cluster : Clusters(word)) {
			if (!line.empty() && measure(line + cluster) > width) {
				lines->push_back(line);
				line.clear();
			}
			line += cluster;
		}
	}
	lines->push_back(line);
}

// The line with "..." at its end, clusters dropped until it fits.
std::string
Cut(const std::string& line, float width, const ToolTipLines::Measure& measure)
{
	std::vector<std::string> clusters = Clusters(line);
	std::string kept = line;
	while (!clusters.empty() && measure(kept + kEllipsis) > width) {
		clusters.pop_back();
		kept.clear();
		for (const std::string& cluster : clusters)
			kept += cluster;
	}
	// A space before the dots would look like a gap.
	while (!kept.empty() && kept.back() == ' ')
		kept.pop_back();
	return kept + kEllipsis;
}

} // namespace

namespace ToolTipLines {

float
MostLineWidth(float screenWidth, float characterWidth)
{
	return std::min(floorf(screenWidth / 2), kMostCharacters * characterWidth);
}

int32
MostLines(float screenHeight, float lineHeight, float inset)
{
	if (lineHeight <= 0)
		return 1;
	return std::max<int32>(1, int32((screenHeight - 2 * inset) / lineHeight));
}

std::vector<std::string>
Wrap(const char* text, float width, int32 mostLines, const Measure& measure)
{
	std::vector<std::string> lines;
	const std::string whole = text != NULL ? text : "";
	size_t at = 0;
	while (true) {
		size_t end = whole.find('\n', at);
		LayParagraph(whole.substr(at,
						 end == std::string::npos ? std::string::npos : end - at),
			width, measure, &lines);
		if (end == std::string::npos || int32(lines.size()) > mostLines)
			break;
		at = end + 1;
	}
	if (int32(lines.size()) > mostLines) {
		lines.resize(std::max<int32>(1, mostLines));
		lines.back() = Cut(lines.back(), width, measure);
	}
	return lines;
}

} // namespace ToolTipLines
