/*
 * Checks how EventDungeon turns two shared tables into a cache of dungeons and a map of score
 * tiers, both looked up by event id. The fixture installs the tables and runs Init() before each
 * test body, so the tests query static data that is already indexed. Event 4 has a dungeon and
 * tiers, event 5 a dungeon alone, and event 9 a tier without a dungeon.
 */
#include <gmock/gmock.h>

#include "player/models/event_dungeon/EventDungeon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Two events with a dungeon each; only the first has score tiers, listed out of score order.
class EventDungeonTest : public EngineTest {
protected:
    EventDungeonTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"summonEventDungeonData", R"([{"id": 1, "eventId": 4, "monsterId": 2110, "stageId": 31,
                                             "timeLimitSeconds": 60, "scorePerWave": 100, "increaseCycle": -1},
                                            {"id": 2, "eventId": 5, "monsterId": 2120}])"},
            {"summonEventDungeonRewardByScoreData",
             R"([{"eventId": 4, "mailBundleId": 12, "minScore": 1000, "maxScore": 2999},
                 {"eventId": 4, "mailBundleId": 11, "minScore": -1, "maxScore": 999},
                 {"eventId": 9, "mailBundleId": 13, "minScore": 0, "maxScore": 10}])"},
        }));
        // Init() must follow SetShared(), since it builds the caches from the rows installed
        // there.
        EventDungeon::Init();
    }
};

TEST_F(EventDungeonTest, EachEventFindsItsOwnDungeonAndAnEventWithoutOneFindsNone) {
    const EventDungeon::EventDungeonCache* dungeon = EventDungeon::GetEventDungeonCacheByEventId(4);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->MonsterId, 2110);
    EXPECT_EQ(dungeon->StageId, 31);
    EXPECT_FLOAT_EQ(dungeon->TimeLimitSeconds, 60);
    EXPECT_EQ(dungeon->IncreaseCycle, -1);
    EXPECT_EQ(EventDungeon::GetEventDungeonCacheByEventId(5)->MonsterId, 2120);
    EXPECT_EQ(EventDungeon::GetEventDungeonCacheByEventId(6), nullptr);
    EXPECT_EQ(EventDungeon::EventDungeonCaches->size(), 2u);
}

TEST_F(EventDungeonTest, TiersKeepTheTableOrderAndAnEventWithoutTiersGetsAnEmptyListThatIsNotKept) {
    EXPECT_THAT(EventDungeon::GetEventDungeonRewardScoreCacheByEventId(4),
                ElementsAre(Field(&EventDungeon::EventDungeonRewardByScoreCache::MailBundleId, 12),
                            Field(&EventDungeon::EventDungeonRewardByScoreCache::MailBundleId, 11)));
    // The empty answer is asked for before the map is inspected, so the next check proves that the
    // lookup itself added no entry for event 5.
    EXPECT_TRUE(EventDungeon::GetEventDungeonRewardScoreCacheByEventId(5).empty());
    EXPECT_FALSE(EventDungeon::EventDungeonRewardScoreByEventIdMap->contains(5));
}

TEST_F(EventDungeonTest, ASecondStartIndexesTheTiersOnce) {
    // The fixture has already run Init() once. If a second run appended instead of rebuilding,
    // event 4 would show four tiers and the cache four dungeons.
    EventDungeon::Init();
    EXPECT_EQ(EventDungeon::GetEventDungeonRewardScoreCacheByEventId(4).size(), 2u);
    EXPECT_EQ(EventDungeon::EventDungeonCaches->size(), 2u);
}

}  // namespace
}  // namespace ember::Player
