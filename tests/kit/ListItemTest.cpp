// Rows of a list: outline state, flags, and the height and width taken from a font
// and an owner.
#include <KitTesting.h>
#include <ListItem.h>
#include <View.h>

#include <gtest/gtest.h>

#include <string.h>

namespace {

// Checks rows on their own, with a bare view as owner and no window. The height test replaces the
// plain font's metrics, which are shared state, so the teardown restores them after each test.
class ListItemTest : public ::testing::Test {
protected:
	void TearDown() override { kit_testing::RestorePlainFont(); }
};

// The height is the sum of the three metrics, rounded up once: 10.3 + 2.1 = 12.4 gives 13, where
// rounding each part would give 14.
struct HeightCase {
	const char* name;
	float ascent, descent, leading;
	float height;
};

TEST_F(ListItemTest, UpdateTakesTheRoundedUpFontHeightAndTheOwnersWidth)
{
	const HeightCase cases[] = {
		{"whole metrics", 10, 3, 1, 14},
		{"fractions rounded up as a sum", 10.3f, 2.1f, 0, 13},
		{"fractions summing to a whole", 9.5f, 2.5f, 0, 12},
		{"leading counts", 8, 2, 3.2f, 14},
	};
	// The width is right minus left, 159 - 10 = 149; the left edge is not 0, so taking the right
	// edge for the width would fail.
	BView owner(BRect(10, 10, 159, 99), "owner", B_FOLLOW_NONE, 0);
	for (const HeightCase& c : cases) {
		SCOPED_TRACE(c.name);
		kit_testing::InstallFixedPlainFont(c.ascent, c.descent, c.leading, 7);
		// Made after the install, so that it takes this case's metrics.
		BFont font(be_plain_font);
		BStringItem item("row");
		item.Update(&owner, &font);
		EXPECT_FLOAT_EQ(c.height, item.Height());
		EXPECT_FLOAT_EQ(149, item.Width());
	}
}

TEST_F(ListItemTest, KeepsOutlineLevelAndExpandedStateFromConstruction)
{
	BStringItem deep("deep", 3, false);
	EXPECT_EQ(3u, deep.OutlineLevel());
	EXPECT_FALSE(deep.IsExpanded());
	deep.SetExpanded(true);
	EXPECT_TRUE(deep.IsExpanded());

	BStringItem plain("plain");
	EXPECT_EQ(0u, plain.OutlineLevel());
	EXPECT_TRUE(plain.IsExpanded());
	EXPECT_FALSE(plain.IsSelected());
	EXPECT_TRUE(plain.IsEnabled());
	plain.SetEnabled(false);
	EXPECT_FALSE(plain.IsEnabled());
}

TEST_F(ListItemTest, StringItemKeepsItsOwnCopyOfTheText)
{
	char text[] = "original";
	BStringItem item(text);
	// A row that kept the caller's pointer would now read "Xriginal".
	text[0] = 'X';
	EXPECT_STREQ("original", item.Text());

	item.SetText("changed");
	EXPECT_STREQ("changed", item.Text());
	item.SetText(NULL);
	EXPECT_EQ(NULL, item.Text());
}

} // namespace
