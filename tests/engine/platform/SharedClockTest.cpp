/*
 * Checks a clock whose time lives in a small file that several mappings share. One mapping plays
 * the game and another the backend, and moving either must be visible through both and through the
 * global Clock. Files that cannot hold a valid time must be refused on opening, with a message
 * giving the path and the reason.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/SharedClock.h"
#include "tests/support/SharedClockFile.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const DateTime START{2026, 4, 27, 3, 0, 0, DateTimeKind::Utc};

TEST(SharedClockTest, AFollowingClockReadsWhatAnotherMappingMovesAndMovesItToo) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("clock");
    WriteSharedClock(path, START);
    SharedClock game(path);
    SharedClock backend(path);
    // While this object lives, Clock::UtcNow answers from the backend's mapping, which is why the
    // checks below can ask the global clock.
    VirtualClock followed(backend);

    EXPECT_EQ(Clock::UtcNow(), START);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    game.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Clock::UtcNow(), START + TimeSpan::FromSeconds(90));

    followed.Advance(TimeSpan::FromMinutes(1));
    // The 90 seconds moved by the game and the 60 moved here add up to 150, so an advance starts
    // from the shared time and not from a private copy.
    EXPECT_EQ(game.UtcNow(), START + TimeSpan::FromSeconds(150));
    followed.SetUtcNow(START);
    // A mapping opened afterwards sees the time as well, so it is held in the file.
    EXPECT_EQ(SharedClock(path).UtcNow(), START);
}

TEST(SharedClockTest, AMissingTornOrTimelessFileIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("clock");
    constexpr int64_t BEFORE_YEAR_ONE = -1;
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        const char* reason;
    } cases[] = {
        {"missing", std::nullopt, "No such file"},
        {"torn", std::string(4, '\0'), "it holds 4 bytes, not 8"},
        {"timeless", std::string(reinterpret_cast<const char*>(&BEFORE_YEAR_ONE), sizeof BEFORE_YEAR_ONE),
         "-1 is no time"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        // Clears what the previous case left, so that "missing" does not depend on its place in
        // the table.
        Files::Remove(path);
        if (bytes) {
            Files::Write(path, *bytes, {.durable = false});
        }
        try {
            SharedClock clock(path);
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(path), HasSubstr(reason)));
        }
    }
}

}  // namespace
}  // namespace ember
