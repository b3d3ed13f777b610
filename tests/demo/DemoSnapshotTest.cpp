// The demonstration's picture writer: with TABULON_DEMO_DUMP set, links planted at
// the dump's names or at the temporary names an older writer used are never
// followed; the files they point to keep their contents and the dump lands.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "DemoSnapshot.h"
#include "DemoWindowFixture.h"
#include "TemporaryFolder.h"

namespace {

using harness::IsRegularFile;
using harness::ReadFile;

typedef DemoWindowTest DemoSnapshotTest;

TEST_F(DemoSnapshotTest, PlantedLinksAreNotFollowed)
{
	harness::TemporaryFolder folder;
	std::string prefix = folder.Path("dump");
	std::string victim = folder.Path("victim");
	ASSERT_TRUE(harness::PutFile(victim, "precious"));
	for (const char* suffix : {".state", ".png", ".state.tmp", ".png.tmp"})
		ASSERT_EQ(symlink(victim.c_str(), (prefix + suffix).c_str()), 0) << suffix;

	ASSERT_EQ(setenv("TABULON_DEMO_DUMP", prefix.c_str(), 1), 0);
	DemoSnapshot snapshot;
	unsetenv("TABULON_DEMO_DUMP");
	snapshot.Write(window, list);

	EXPECT_EQ(ReadFile(victim), "precious");
	ASSERT_TRUE(IsRegularFile(prefix + ".state"));
	ASSERT_TRUE(IsRegularFile(prefix + ".png"));
	window->Lock();
	std::string state = DemoSnapshot::State(window, list);
	window->Unlock();
	EXPECT_EQ(ReadFile(prefix + ".state"), state);
	EXPECT_EQ(ReadFile(prefix + ".png").substr(1, 3), "PNG");
}

} // namespace
