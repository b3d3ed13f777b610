// The blend of glyph coverage into pixels: the path of sixteen pixels at a time gives
// exactly the pixel-at-a-time results, for every coverage, over pixels of any value
// and against a background, at every length a run's rest can have.
#include <KitTesting.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Blended {
	std::vector<uint32> wide;
	std::vector<uint32> scalar;
};

Blended
BlendBoth(const std::vector<uint8>& coverage, rgb_color color, const uint32* background,
	const std::vector<uint32>& pixels)
{
	Blended out {pixels, pixels};
	int32 count = (int32)coverage.size();
	kit_testing::BlendCoverage(coverage.data(), count, color, background, out.wide.data(),
		true);
	kit_testing::BlendCoverage(coverage.data(), count, color, background,
		out.scalar.data(), false);
	return out;
}

struct Case {
	const char* name;
	rgb_color color;
	bool onBackground;
	uint32 background;
};

const Case kCases[] = {
	{"BlackOverPixels", {0, 0, 0, 255}, false, 0},
	{"WhiteOverPixels", {255, 255, 255, 255}, false, 0},
	{"ColourOverPixels", {200, 17, 99, 255}, false, 0},
	{"ColourOnWhite", {200, 17, 99, 255}, true, 0xffffffffu},
	{"BlackOnGrey", {0, 0, 0, 255}, true, 0xffb8b8b8u},
	// The background's alpha never enters, nor the colour's.
	{"TranslucentOnClear", {51, 102, 153, 0}, true, 0x00336699u},
};

class CoverageBlendTest : public ::testing::TestWithParam<Case> { };

// Every coverage 0 .. 255 over pixels that run through every channel value, in
// runs of 16 and in the 4 that follow them.
TEST_P(CoverageBlendTest, EveryCoverageMatchesThePixelAtATimePath)
{
	const Case& c = GetParam();
	std::vector<uint8> coverage;
	std::vector<uint32> pixels;
	for (uint32 under = 0; under < 256; under += 5) {
		for (uint32 a = 0; a < 256; a++) {
			coverage.push_back((uint8)a);
			pixels.push_back((under << 24) | (under << 16) | ((255 - under) << 8)
				| ((under * 7) & 0xff));
		}
	}
	coverage.resize(coverage.size() + 4, 255);
	pixels.resize(pixels.size() + 4, 0x12345678u);
	Blended out =
		BlendBoth(coverage, c.color, c.onBackground ? &c.background : NULL, pixels);
	ASSERT_EQ(out.scalar.size(), out.wide.size());
	for (size_t i = 0; i < out.wide.size(); i++) {
		ASSERT_EQ(out.scalar[i], out.wide[i])
			<< "pixel " << i << ", coverage " << (int)coverage[i] << ", under "
			<< std::hex << pixels[i];
	}
}

// Runs of every length up to three blocks, with random coverage and pixels, and the
// pixels just past the run left alone.
TEST_P(CoverageBlendTest, RunsOfEveryLengthMatchAndStayInside)
{
	const Case& c = GetParam();
	std::mt19937 random(7);
	for (int32 count = 0; count <= 48; count++) {
		SCOPED_TRACE("a run of " + std::to_string(count));
		std::vector<uint8> coverage(count);
		std::vector<uint32> pixels(count + 1);
		for (uint8& a : coverage)
			a = random() % 3 == 0 ? 0 : (uint8)random();
		for (uint32& p : pixels)
			p = (uint32)random();
		const uint32 guard = pixels[count];
		std::vector<uint32> wide = pixels;
		std::vector<uint32> scalar = pixels;
		kit_testing::BlendCoverage(coverage.data(), count, c.color,
			c.onBackground ? &c.background : NULL, wide.data(), true);
		kit_testing::BlendCoverage(coverage.data(), count, c.color,
			c.onBackground ? &c.background : NULL, scalar.data(), false);
		EXPECT_EQ(scalar, wide);
		EXPECT_EQ(guard, wide[count]);
	}
}

INSTANTIATE_TEST_SUITE_P(Colours, CoverageBlendTest, ::testing::ValuesIn(kCases),
	[](const ::testing::TestParamInfo<Case>& info) {
		return std::string(info.param.name);
	});

// The rule's fixed points on the reference path itself: no coverage keeps the pixel
// (its alpha too), full coverage gives the opaque colour, half coverage the rounded
// mean.
TEST(CoverageBlendRule, NoneKeepsThePixelFullGivesTheColourHalfTheMean)
{
	const rgb_color color = {200, 100, 0, 255};
	std::vector<uint8> coverage = {0, 255, 128};
	std::vector<uint32> pixels = {0x00102030u, 0x00102030u, 0xff0000ffu};
	Blended out = BlendBoth(coverage, color, NULL, pixels);
	EXPECT_EQ(out.scalar, out.wide);
	EXPECT_EQ(0x00102030u, out.wide[0]);
	EXPECT_EQ(0xffc86400u, out.wide[1]);
	// (200 × 128 + 127) / 255 = 100, (100 × 128 + 127) / 255 = 50,
	// (255 × 127 + 127) / 255 = 127.
	EXPECT_EQ(0xff64327fu, out.wide[2]);
}

// The machine takes its widest path everywhere else; each narrower one it can run
// must give the same pixels, or a machine without the wider instructions would draw
// otherwise.
struct PathCase {
	const char* name;
	int widest;
};

const PathCase kPaths[] = {
	{"PortableVectors", 0},
	{"AtMostAvx2", 1},
	{"Widest", 2},
};

class CoverageBlendPathTest : public ::testing::TestWithParam<PathCase> {
protected:
	void SetUp() override { kit_testing::LimitCoverageBlend(GetParam().widest); }
	void TearDown() override { kit_testing::LimitCoverageBlend(2); }
};

TEST_P(CoverageBlendPathTest, BlendsMatchThePixelAtATimePath)
{
	std::mt19937 random(11);
	const rgb_color color = {200, 17, 99, 255};
	const uint32 background = 0xffb8b8b8u;
	for (int32 count = 0; count <= 48; count++) {
		SCOPED_TRACE("a run of " + std::to_string(count));
		std::vector<uint8> coverage(count);
		std::vector<uint32> pixels(count + 1);
		for (uint8& a : coverage)
			a = random() % 3 == 0 ? 0 : (uint8)random();
		for (uint32& p : pixels)
			p = (uint32)random();
		for (const uint32* under : {(const uint32*)NULL, &background}) {
			std::vector<uint32> wide = pixels;
			std::vector<uint32> scalar = pixels;
			kit_testing::BlendCoverage(coverage.data(), count, color, under, wide.data(),
				true);
			kit_testing::BlendCoverage(coverage.data(), count, color, under,
				scalar.data(), false);
			EXPECT_EQ(scalar, wide);
		}
	}
}

// Kept pixels laid over others: a value of 0 keeps the pixel under it, any other
// replaces it, and nothing right of the rows' width is touched.
TEST_P(CoverageBlendPathTest, CopiesKeepWhatIsUnderTheZeros)
{
	std::mt19937 random(13);
	for (int32 width = 0; width <= 40; width++) {
		const int32 height = 3;
		const int32 stride = width + 5;
		std::vector<uint32> values((size_t)width * height);
		for (uint32& v : values)
			v = random() % 3 == 0 ? 0 : (uint32)random() | 0xff000000u;
		std::vector<uint32> pixels((size_t)stride * height);
		for (uint32& p : pixels)
			p = (uint32)random();
		std::vector<uint32> expected = pixels;
		for (int32 y = 0; y < height; y++) {
			for (int32 x = 0; x < width; x++) {
				uint32 v = values[(size_t)y * width + x];
				if (v != 0)
					expected[(size_t)y * stride + x] = v;
			}
		}
		kit_testing::CopyBlended(values.data(), width, height, pixels.data(), stride);
		EXPECT_EQ(expected, pixels) << "rows " << width << " wide";
	}
}

INSTANTIATE_TEST_SUITE_P(Paths, CoverageBlendPathTest, ::testing::ValuesIn(kPaths),
	[](const ::testing::TestParamInfo<PathCase>& info) {
		return std::string(info.param.name);
	});

} // namespace
