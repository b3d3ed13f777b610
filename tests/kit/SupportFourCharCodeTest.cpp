// The public headers spell their what and type codes through kit_four_char_code;
// each keeps the value of the multi-character constant that a program writes for
// it, so that messages made with either spelling match.
#include <AppDefs.h>
#include <SupportDefs.h>
#include <TypeConstants.h>

#include <gtest/gtest.h>

namespace {

struct CodeCase {
	const char* name;
	uint32 constant;
	uint32 literal;
};

const CodeCase kCodes[] = {
	{"QuitRequested", B_QUIT_REQUESTED, '_QRQ'},
	{"ReadyToRun", B_READY_TO_RUN, '_RTR'},
	{"MouseDown", B_MOUSE_DOWN, '_MDN'},
	{"MouseUp", B_MOUSE_UP, '_MUP'},
	{"MouseMoved", B_MOUSE_MOVED, '_MMV'},
	{"MouseWheelChanged", B_MOUSE_WHEEL_CHANGED, '_MWC'},
	{"KeyDown", B_KEY_DOWN, '_KYD'},
	{"KeyUp", B_KEY_UP, '_KUP'},
	{"ModifiersChanged", B_MODIFIERS_CHANGED, '_MCH'},
	{"WindowResized", B_WINDOW_RESIZED, '_WRS'},
	{"WindowMoved", B_WINDOW_MOVED, '_WMV'},
	{"WindowActivated", B_WINDOW_ACTIVATED, '_ACT'},
	{"ValueChanged", B_VALUE_CHANGED, '_VCH'},
	{"Update", _UPDATE_, '_UPD'},
	{"AnyType", B_ANY_TYPE, 'ANYT'},
	{"BoolType", B_BOOL_TYPE, 'BOOL'},
	{"FloatType", B_FLOAT_TYPE, 'FLOT'},
	{"Int32Type", B_INT32_TYPE, 'LONG'},
	{"Int64Type", B_INT64_TYPE, 'LLNG'},
	{"PointType", B_POINT_TYPE, 'BPNT'},
	{"RectType", B_RECT_TYPE, 'RECT'},
	{"StringType", B_STRING_TYPE, 'CSTR'},
	{"PointerType", B_POINTER_TYPE, 'PNTR'},
};

class FourCharCodeTest : public testing::TestWithParam<CodeCase> { };

TEST_P(FourCharCodeTest, EqualsTheMultiCharacterConstant)
{
	EXPECT_EQ(GetParam().literal, GetParam().constant);
}

INSTANTIATE_TEST_SUITE_P(PublicCodes, FourCharCodeTest, testing::ValuesIn(kCodes),
	[](const testing::TestParamInfo<CodeCase>& info) {
		return std::string(info.param.name);
	});

// A character above 0x7f lands in its byte as it is, not sign-extended into the
// bytes above it.
TEST(FourCharCodeTest, HighCharactersStayInTheirByte)
{
	EXPECT_EQ(0xff414243u,
		kit_four_char_code("\xff"
						   "ABC"));
	EXPECT_EQ(0x41ff4243u,
		kit_four_char_code("A\xff"
						   "BC"));
}

} // namespace
