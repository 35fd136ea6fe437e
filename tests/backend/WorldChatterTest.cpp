/*
 * Checks the lines that the world's characters speak on the server channel, as players read them
 * through the chat requests. Time passes only when a test moves the wall clock, and PlayFor reads
 * the history after each step, so the backend is called regularly as by a running game. The tests
 * then compare what one or two readers get with the English line list, the speakers' ids and a
 * limit for a long silence.
 */
#include <gmock/gmock.h>

#include <set>

#include "backend/world/World.h"
#include "backend/world/WorldChatLines.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 100;
constexpr int OWN_SERVER = 1;
/// An hour of talk at most after an absence, at three lines a step of ten minutes.
constexpr size_t MOST_LINES_AFTER_AN_ABSENCE = 18;

class WorldChatterTest : public BackendTest {
protected:
    WorldChatterTest() : BackendTest(WORLD_SIZE) {}

    std::vector<ChatDto> History() { return HistoryOf(ann); }

    std::vector<ChatDto> HistoryOf(const TestPlayer& reader) {
        std::vector<ChatDto> lines;
        const auto group = Await(CloudOf(reader).Of<ChatRequests>().GetPreviousChatMessage(100, {}));
        for (const ResponsePreviousChatMessageDto& entry : group->messages) {
            lines.push_back(Json::Parse<ChatDto>(entry.message));
        }
        return lines;
    }

    /// Each ten minutes of the clock, as a game that keeps calling sees them.
    void PlayFor(TimeSpan time) {
        // The time is rounded up to whole steps: three hours make 18 advances and 18 reads, and 25
        // minutes would make three. The clock moves before the read, so the last read sees all the
        // time played.
        for (TimeSpan played; played < time; played += TimeSpan::FromMinutes(10)) {
            WallClock().Advance(TimeSpan::FromMinutes(10));
            History();
        }
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(WorldChatterTest, TheWorldsCharactersOfThePlayersServerSpeakOnItsChannelStampedByTheChat) {
    PlayFor(TimeSpan::FromHours(3));
    const std::vector<ChatDto> lines = History();
    ASSERT_FALSE(lines.empty()) << "in three hours someone speaks";

    const std::vector<std::string>& said = WorldChatLines::English();
    std::set<int> speakers;
    for (const ChatDto& line : lines) {
        EXPECT_GE(line.fromCharacterId, World::FIRST_CHARACTER_ID);
        EXPECT_EQ(line.chatType, ChatType::Server);
        EXPECT_EQ(line.fromServerId, OWN_SERVER);
        EXPECT_FALSE(line.fromNickname.empty()) << "the chat writes the speaker's name";
        EXPECT_FALSE(line.sendTimeIsoString.empty());
        EXPECT_THAT(said, testing::Contains(line.msg));
        speakers.insert(line.fromCharacterId);
    }
    // A single character speaking every line would pass the checks above.
    EXPECT_GT(speakers.size(), 1U);
}

TEST_F(WorldChatterTest, EachReaderReadsTheWorldsLinesInItsOwnLanguage) {
    const TestPlayer bo = SignUp("bo");
    Await(CloudOf(bo).Of<AccountRequests>().RequestUpdateLanguage("korean", {}));
    PlayFor(TimeSpan::FromHours(3));
    const std::string playersOwn = "Anyone else stuck on the lair boss?";
    // Sent after the playing, so it is the newest line. The history lists the newest first, which
    // puts it at the front for both readers and lets the loop below start at 1.
    Await(CloudOf(ann).Of<ChatRequests>().RequestSendChatMessage(
        static_cast<int>(ChatType::Server), Json::Write(ChatDto{.msg = playersOwn}), -1, "", -1, -1, {}));

    const std::vector<std::string>& said = WorldChatLines::English();
    const std::vector<ChatDto> english = History();
    const std::vector<ChatDto> korean = HistoryOf(bo);
    // The loop indexes both histories with one counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(english.size(), korean.size());
    ASSERT_GT(english.size(), 1U);
    EXPECT_EQ(korean.front().msg, playersOwn) << "a player's own words stay as written";
    for (size_t i = 1; i < english.size(); ++i) {
        EXPECT_EQ(korean[i].fromCharacterId, english[i].fromCharacterId);
        EXPECT_THAT(said, testing::Contains(english[i].msg));
        // Hangul in UTF-8 has no bytes in the ASCII range, so finding one of these common vowels
        // means that English text was left in the line.
        EXPECT_THAT(korean[i].msg, testing::Not(testing::Contains(testing::AnyOf('a', 'e', 'o'))))
            << korean[i].msg;
    }
}

TEST_F(WorldChatterTest, AReturnAfterALongAbsenceHearsNoMoreThanAnHour) {
    PlayFor(TimeSpan::FromHours(1));
    const size_t before = History().size();
    // One jump with no reads in between, unlike PlayFor. Two days hold 288 steps of ten minutes,
    // yet only six of them, at three lines each, may add to the history.
    WallClock().Advance(TimeSpan::FromDays(2));
    EXPECT_LE(History().size() - before, MOST_LINES_AFTER_AN_ABSENCE);
}

}  // namespace
}  // namespace ember::backend
