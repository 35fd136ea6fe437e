/*
 * Checks how a finished guild raid is reported to the server and when it changes the player's
 * best. The fixture installs three boss levels and a boss whose fields FoughtTo sets by hand, so
 * no fight is run. Two tests send that boss through AsyncPlayRaid against a prepared network
 * answer, then read the posted body, the stored best and the screen. The other two call the
 * report's arithmetic and the best's rule directly.
 */
#include <gtest/gtest.h>

#include "battle/actors/GameMonsterGuildBossRaid1.h"
#include "battle/flow/GuildRaidPost.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/json/JsonValue.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

// Both the prepared answers and the lookup of sent requests use this path, so the two must stay
// the same.
constexpr const char* PLAY_RAID = "/guild/7/playRaid/";
constexpr int GUILD = 3;
constexpr TextId RAID_REFUSED_TEXT{11375};

/// A guild raid fought to its end, with the guild dungeon's levels of 1,000, 4,000 and 9,000 hit points.
class GuildRaidResultsTest : public SheetTest {
protected:
    GuildRaidResultsTest() {
        // The rows count from 0 while a boss's MonsterLevel counts from 1: level 2 is the row with
        // 4,000 hit points.
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"guildDungeonLevelData", R"([{"hp":1000},{"hp":4000},{"hp":9000}])"}}));
        QXVantelManager::Instance().SetGuildId(GUILD);
        boss = Node::Create("Boss", &game->GetNode())->AddComponent<GameMonsterGuildBossRaid1>();
        // Counts the stage select events, which is how a test sees that the raid was left.
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData&) { ++selections; });
    }

    /// The boss as the fight left it.
    void FoughtTo(int level, double curHp, double damage) {
        boss->MonsterLevel = level;
        boss->CurHp = curHp;
        boss->AccDamage = damage;
    }

    // Gives the body of the latest raid request, or an empty value if none was sent.
    JsonValue SentBody() const {
        const std::vector<HttpRequest> sent = network->Sent(PLAY_RAID);
        return sent.empty() ? JsonValue() : JsonValue::Parse(sent.back().body);
    }

    BossRaidRules& raids = user->BossRaids();
    GameMonsterGuildBossRaid1* boss = nullptr;
    int selections = 0;
};

// Level 2 with 1,000 of 4,000 hit points left has lost 3,000, which is reported as bossLevel 1 and
// 75 percent. The score is the damage handed in, whatever the level.
TEST_F(GuildRaidResultsTest, TheReportNamesTheLevelReachedAndTheShareOfItTaken) {
    const struct {
        int level;
        double curHp;
        int bossLevel;
        double percent;
    } cases[] = {
        {1, 1000, 0, 0}, {2, 1000, 1, 75},
        {3, 0, 2, 100},  {4, 9000, 2, 100},  // beyond the rows: the last level, wholly taken
        {1, 1500, 0, 0},                     // never below nothing
    };
    for (const auto& c : cases) {
        const GuildRaidPost post = GuildRaidPostOf(c.level, c.curHp, 123);
        EXPECT_EQ(post.bossLevel, c.bossLevel) << "level " << c.level;
        EXPECT_DOUBLE_EQ(post.damagePercent, c.percent) << "level " << c.level;
        EXPECT_DOUBLE_EQ(post.score, 123);
    }
}

TEST_F(GuildRaidResultsTest, AnAcceptedFightIsPostedAndRaisesTheBest) {
    network->Answer(PLAY_RAID, R"({"successCode":0,"remainRaidTryCount":1,"challengeRewards":[]})");
    // The stored best is on the level that the fight will report, 1, so only the larger share, 75
    // over 10, can raise it.
    raids.SetGuildBossBestLevel(1);
    raids.SetBestGuildBossDamagePercent(10);
    FoughtTo(2, 1000, 5000);

    Await(game->AsyncPlayRaid(Ref(boss)));

    const JsonValue body = SentBody();
    EXPECT_EQ(body.At("guildId").As<int>(), GUILD);
    EXPECT_EQ(body.At("bossLevel").As<int>(), 1);
    // Percent and score travel as text with twelve decimals, so the test compares strings and not
    // numbers.
    EXPECT_EQ(body.At("damagePercent").AsString(), "75.000000000000");
    EXPECT_EQ(body.At("score").AsString(), "5000.000000000000");
    EXPECT_EQ(raids.GetGuildBossBestLevel(), 1);
    EXPECT_DOUBLE_EQ(raids.GetBestGuildBossDamagePercent(), 75);
    EXPECT_EQ(QXVantelManager::Instance().Of<GuildCalls>().RemainRaidTryCount(), 1);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(GuildRaidResultsTest, ARefusedFightKeepsTheBestAndLeavesTheRaidWithTheNotice) {
    network->Answer(PLAY_RAID, R"({"successCode":1000})");
    raids.SetGuildBossBestLevel(0);
    raids.SetBestGuildBossDamagePercent(10);
    // This fight would report level 2 wholly taken, which beats the stored level 0 at 10 percent.
    // The best can stay as it was only because the answer refused the fight.
    FoughtTo(3, 0, 1e6);

    Await(game->AsyncPlayRaid(Ref(boss)));

    EXPECT_EQ(raids.GetGuildBossBestLevel(), 0);
    EXPECT_DOUBLE_EQ(raids.GetBestGuildBossDamagePercent(), 10);
    EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(RAID_REFUSED_TEXT)));
    EXPECT_EQ(selections, 1) << "back to the adventure";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(GuildRaidResultsTest, TheBestRisesOnlyWithAHigherLevelOrMoreOfTheSameOne) {
    const struct {
        int level;
        double percent;
        int bestLevel;
        double bestPercent;
    } cases[] = {
        {3, 10, 3, 10},  // a higher level takes its share, even a smaller one
        {2, 90, 3, 10},  // a lower level changes nothing
        {3, 5, 3, 10},
        {3, 40, 3, 40},
    };
    // The cases run in order on one stored best, starting from level 2 at 50 percent, so each
    // expected value rests on the case before it.
    raids.SetGuildBossBestLevel(2);
    raids.SetBestGuildBossDamagePercent(50);
    for (const auto& c : cases) {
        raids.RecordGuildBossBest(c.level, c.percent);
        EXPECT_EQ(raids.GetGuildBossBestLevel(), c.bestLevel);
        EXPECT_DOUBLE_EQ(raids.GetBestGuildBossDamagePercent(), c.bestPercent);
    }
}

}  // namespace
}  // namespace ember
