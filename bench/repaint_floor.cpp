// The floor under a repaint of the benchmark's list: what its pixels cost to write
// alone, with no list, rows, clipping or text look-up around them. A repaint of
// the demonstration-sized list (tabulon_bench's `repaint`) erases the window's
// framebuffer (401 x 401 pixels), lays the kept coverage of its texts over it (some
// 150 texts of about 400 pixels: 60,000 pixels) and copies its icons over it (40 of
// 16 x 17 pixels, a quarter of them transparent). Each part is timed alone over
// many repeats, and the sum is what no drawing path can go below on this machine.
//
// usage: repaint_floor [REPEATS]
#include "CoverageBlend.h"

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

const int32 kSide = 401; // the benchmark window's frame, 50..450 both ways
const int32 kTexts = 150;
const int32 kTextWidth = 40;
const int32 kTextHeight = 10;
const int32 kIcons = 40;
const int32 kIconWidth = 16;
const int32 kIconHeight = 17;

template<typename Work>
double
MicrosecondsEach(int repeats, Work work)
{
	auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < repeats; i++)
		work();
	auto end = std::chrono::steady_clock::now();
	return std::chrono::duration<double, std::micro>(end - start).count() / repeats;
}

} // namespace

int
main(int argc, char** argv)
{
	int repeats = argc > 1 ? atoi(argv[1]) : 20000;
	if (repeats <= 0)
		repeats = 20000;
	std::vector<uint32> framebuffer((size_t)kSide * kSide);
	std::mt19937 random(27);

	// Text ink as glyphs leave it: about two pixels in five covered.
	std::vector<uint32> ink((size_t)kTextWidth * kTextHeight);
	for (uint32& value : ink)
		value = random() % 5 < 2 ? 0xff000000u | (random() & 0xffffff) : 0;
	std::vector<uint32> icon((size_t)kIconWidth * kIconHeight);
	for (uint32& value : icon)
		value = random() % 4 == 0 ? 0 : 0xff000000u | (random() & 0xffffff);
	// The places rows put them, spread over the window.
	std::vector<uint32*> textPlaces;
	for (int32 i = 0; i < kTexts; i++) {
		int32 x = 20 + (i % 4) * 90;
		int32 y = 20 + (i / 4) * 10;
		textPlaces.push_back(framebuffer.data() + (size_t)y * kSide + x);
	}
	std::vector<uint32*> iconPlaces;
	for (int32 i = 0; i < kIcons; i++)
		iconPlaces.push_back(framebuffer.data() + (size_t)(4 + i * 9) * kSide + 30);

	double erase = MicrosecondsEach(repeats, [&] {
		for (int32 y = 0; y < kSide; y++)
			wmemset((wchar_t*)framebuffer.data() + (size_t)y * kSide, 0xffffffff, kSide);
	});
	double texts = MicrosecondsEach(repeats, [&] {
		for (uint32* place : textPlaces)
			CopyBlended(ink.data(), kTextWidth, kTextWidth, kTextHeight, place, kSide);
	});
	double icons = MicrosecondsEach(repeats, [&] {
		for (uint32* place : iconPlaces)
			CopyBlended(icon.data(), kIconWidth, kIconWidth, kIconHeight, place, kSide);
	});
	// Read back, so that no write can be left out as unused.
	uint64 sum = 0;
	for (uint32 pixel : framebuffer)
		sum += pixel;
	printf("erase_us %.3f\n", erase);
	printf("text_ink_us %.3f\n", texts);
	printf("icons_us %.3f\n", icons);
	printf("floor_us %.3f\n", erase + texts + icons);
	printf("checksum %llu\n", (unsigned long long)sum);
	return 0;
}
