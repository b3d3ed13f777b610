// The text path's costs as texts grow: shaping and measuring a text, and the
// ellipsis truncation of it to a column and to just below its whole width (which
// measures all of it), for mixed-script texts of 1,000 to 1,000,000 bytes in the
// plain font with its fallback faces. Every text is new to the shaped-text cache,
// so each figure includes the shaping. Prints `<workload> <bytes> <ms>` (the median
// of five) and the time per byte, which stays flat while the cost is linear.
#include "TBNColumn.h"

#include <Font.h>
#include <OS.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* const kPieces[] = {
	"r\xc3\xa9sum\xc3\xa9 ",
	"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e ",
	"\xed\x95\x9c\xea\xb5\xad ",
	"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 ",
	"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d ",
	"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd ",
	"file10.txt ",
	"e\xcc\x81te\xcc\x81 ",
};
const int kRepeats = 5;
// A column of the demonstration's size.
const float kColumnWidth = 200;

std::string
MixedText(size_t bytes, int variant)
{
	std::string text = std::to_string(variant) + " ";
	for (size_t i = 0; text.size() < bytes; i++)
		text += kPieces[i % (sizeof(kPieces) / sizeof(kPieces[0]))];
	return text;
}

double
Median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

template <class Work>
void
Measure(const char* workload, size_t bytes, Work work)
{
	std::vector<double> times;
	for (int repeat = 0; repeat < kRepeats; repeat++) {
		bigtime_t start = system_time();
		work(repeat);
		times.push_back((system_time() - start) / 1000.0);
	}
	double ms = Median(times);
	printf("%s %zu %.3f (%.1f ns a byte)\n", workload, bytes, ms, ms * 1e6 / bytes);
	fflush(stdout);
}

} // namespace

int
main()
{
	int variant = 0;
	for (size_t bytes : {1000, 10000, 100000, 1000000}) {
		Measure("string_width", bytes, [&](int) {
			std::string text = MixedText(bytes, variant++);
			be_plain_font->StringWidth(text.c_str());
		});
		Measure("truncate_column", bytes, [&](int) {
			std::string text = MixedText(bytes, variant++);
			std::vector<char> out(text.size() + 3);
			GetTruncatedString(text.c_str(), out.data(), kColumnWidth);
		});
		// The widths are found untimed: the whole text's width less a little.
		std::vector<std::string> texts;
		std::vector<float> widths;
		for (int repeat = 0; repeat < kRepeats; repeat++) {
			texts.push_back(MixedText(bytes, variant++));
			widths.push_back(be_plain_font->StringWidth(texts.back().c_str()) - 30);
		}
		// Measuring them filled the cache: a new text of the same length each time.
		for (std::string& text : texts)
			text[0] = 'x';
		Measure("truncate_whole", bytes, [&](int repeat) {
			std::vector<char> out(texts[repeat].size() + 3);
			GetTruncatedString(texts[repeat].c_str(), out.data(), widths[repeat]);
		});
	}
	return 0;
}
