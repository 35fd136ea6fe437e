/*
 * Checks the live ReddotServices, which answer red dot questions from the state of the beast
 * demon, orb, ego, soul, wing and guild code. Most tests write that state straight into the static
 * caches, ask the service and compare; the guild tests go through the session and scripted network
 * answers instead. The service looks the state up at each question, so one instance can serve a
 * whole table of cases. The static caches outlive a test, so whoever fills one has to empty it
 * again, at the end of the test or in the fixture's destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/Orb.h"
#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/guild/GuildCalls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using Player::BeastDemon;
using Player::BeastDemonCache;
using Player::Preset;

// Put into each step row made by StepRow and expected back unchanged as the step's cost id.
constexpr int DEMON_COST_ID = 7;

TEST(LiveReddotServicesTest, ABeastDemonCollectionClearedAndNotEnrolledCanBeEnrolled) {
    // The tables name collections 0 to 2; the collection panel lists no other.
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"beastDemonCollectionData", R"([
        {"id": 0, "beastDemonId": 0}, {"id": 1, "beastDemonId": 0}, {"id": 2, "beastDemonId": 0}])"}}));
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    struct Case {
        std::vector<vantel::BeastDemonawCollectionDto> collections;
        bool canEnroll;
    };
    // One collection that is cleared and not enrolled is enough, even beside an enrolled one. The
    // last case has two such collections, but their ids 3 and -1 lie on either side of the known 0
    // to 2, so neither counts.
    const Case cases[] = {
        {{}, false},
        {{{.collectionId = 1, .isCleared = false, .isEnrolled = false}}, false},
        {{{.collectionId = 1, .isCleared = true, .isEnrolled = true}}, false},
        {{{.collectionId = 1, .isCleared = true, .isEnrolled = true},
          {.collectionId = 2, .isCleared = true, .isEnrolled = false}},
         true},
        {{{.collectionId = 3, .isCleared = true, .isEnrolled = false},
          {.collectionId = -1, .isCleared = true, .isEnrolled = false}},
         false},
    };
    for (const Case& c : cases) {
        *BeastDemon::BeastDemonCollection = c.collections;
        EXPECT_EQ(services->CanEnrollBeastDemonCollection(), c.canEnroll) << c.collections.size();
    }
    // The list is static and would otherwise carry the last case into later tests.
    BeastDemon::BeastDemonCollection->clear();
}

/// Beast demons of the replace tab's grade and the one below, each allowed one replacement.
class BeastDemonReplaceDotTest : public EngineTest {
protected:
    BeastDemonReplaceDotTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"beastDemonConstData", R"({"legendaryGradeReplaceCount": 1})"}}));
        legendary.grade = 5;
        legendary.beastDemonType = vantel::beastDemonType::CompleteItem;
        // The copies are taken once grade and type are set, so each differs from the legendary in
        // a single field: epic in its grade, piece in its type. A check that fails for one of them
        // points to that field.
        epic = legendary;
        epic.grade = 4;
        piece = legendary;
        piece.beastDemonType = vantel::beastDemonType::Piece;
    }
    // Empties both the owned beast demons and the presets, since the test fills the two of them.
    ~BeastDemonReplaceDotTest() override {
        BeastDemon::ObtainBeastDemons->clear();
        Preset::UpdateTransportSettingtList({});
    }

    /// Whether the replace dot lights with that one beast demon owned.
    bool LightsWith(const vantel::BeastDemonData& row, const vantel::BeastDemonDto& record) {
        *BeastDemon::ObtainBeastDemons = {std::make_shared<BeastDemonCache>(row, record)};
        // The assignment above replaced the whole list, so the answer rests on this one beast
        // demon and not on those of earlier calls.
        return services->HasReplaceableBeastDemon();
    }

    // The beast demon that the test places in a transport preset. A record with this id is not
    // free, even though it is not marked as equipped.
    static constexpr int PRESET_PK_ID = 6;

    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    vantel::BeastDemonData legendary;
    vantel::BeastDemonData epic;
    vantel::BeastDemonData piece;
};

TEST_F(BeastDemonReplaceDotTest, AFreeLegendaryWithoutStarsAndAReplacementLeftLightsTheDot) {
    Preset::UpdateTransportSettingtList({{.presetTransportId = 50, .beastDemonPkId = PRESET_PK_ID}});
    // The preset alone lights nothing while no beast demon is owned.
    EXPECT_FALSE(services->HasReplaceableBeastDemon());
    // The one record that lights the dot. Each check below changes one thing about it: equipped,
    // used in a preset, a star gained, its replacement used, a lower grade, or a piece.
    EXPECT_TRUE(LightsWith(legendary, {.pkId = 1}));
    EXPECT_FALSE(LightsWith(legendary, {.pkId = 1, .isEquipped = true}));
    EXPECT_FALSE(LightsWith(legendary, {.pkId = PRESET_PK_ID}));
    EXPECT_FALSE(LightsWith(legendary, {.pkId = 1, .starGrade = 1}));
    // The table allows one replacement and one has been made, so none is left.
    EXPECT_FALSE(LightsWith(legendary, {.pkId = 1, .replaceCount = 1}));
    EXPECT_FALSE(LightsWith(epic, {.pkId = 1}));
    // Owning three pieces makes no difference; a piece has the right grade but is not a complete
    // item.
    EXPECT_FALSE(LightsWith(piece, {.pkId = 1, .count = 3}));
}

TEST(LiveReddotServicesTest, ABeastDemonNewSinceStartUpAndNotOpenedLightsItsDot) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    EXPECT_FALSE(services->HasNewBeastDemon());
    *BeastDemon::BeastDEmonRedDotPkIds = {4};
    EXPECT_TRUE(services->HasNewBeastDemon());
    // Removing the id empties the list, which both puts the dot out and leaves nothing behind for
    // later tests.
    BeastDemon::RemoveNewBeastDemonList(4);
    EXPECT_FALSE(services->HasNewBeastDemon());
}

TEST(LiveReddotServicesTest, AnOrbNewSinceLoginAndNotOpenedLightsItsDot) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    // Relies on the static list being empty at the start, which is why the test clears it at its
    // end.
    EXPECT_FALSE(services->HasNewOrb());
    *Player::Orb::OrbRodDotPkIds = {7};
    EXPECT_TRUE(services->HasNewOrb());
    Player::Orb::OrbRodDotPkIds->clear();
}

/// An ego dungeon that gives one free and one advertised reward a day.
class EgoDungeonRewardDotTest : public EngineTest {
protected:
    EgoDungeonRewardDotTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"egoConstData", R"({"freeRewardCount": 1, "adRewardCount": 1})"}}));
    }
    // Puts an empty cache back, so that no dungeon is left over for other tests.
    ~EgoDungeonRewardDotTest() override { *Player::Ego::egoDungeonCache = {}; }

    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
};

TEST_F(EgoDungeonRewardDotTest, AClearedDungeonWithARewardLeftTodayLightsTheDot) {
    struct Case {
        vantel::EgoDungeonDto dungeon;
        bool hasReward;
    };
    // The counts are rewards already taken, against a limit of one each. With level 3 cleared,
    // taking one kind leaves the other and the dot stays; taking both puts it out. At level 0 both
    // are untaken, but nothing has been cleared.
    const Case cases[] = {
        {{.lastClearLevel = 0}, false},
        {{.lastClearLevel = 3}, true},
        {{.lastClearLevel = 3, .freeRewardedCount = 1}, true},
        {{.lastClearLevel = 3, .adRewardedCount = 1}, true},
        {{.lastClearLevel = 3, .freeRewardedCount = 1, .adRewardedCount = 1}, false},
    };
    for (const Case& c : cases) {
        *Player::Ego::egoDungeonCache = Player::EgoDungeonCache(c.dungeon);
        EXPECT_EQ(services->HasEgoDungeonReward(), c.hasReward)
            << c.dungeon.lastClearLevel << " " << c.dungeon.freeRewardedCount << " "
            << c.dungeon.adRewardedCount;
    }
}

TEST(LiveReddotServicesTest, TheSoulTowerDotNeedsTheDemonDealAndAFreeOrAdvertisedTryLeftToday) {
    using Player::Soul;
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    struct Case {
        bool hasDemonDeal;
        vantel::SoulDungeonDto dungeon;
        bool canPlay;
    };
    // Here the counts are tries left, not tries used, so a 1 lights the dot and an empty record
    // does not. The first case has a free try but no demon deal, which is enough to keep the dot
    // dark.
    const Case cases[] = {
        {false, {.dailyFreePlayCount = 1}, false},
        {true, {}, false},
        {true, {.dailyFreePlayCount = 1}, true},
        {true, {.dailyAdPlayCount = 1}, true},
    };
    for (const Case& c : cases) {
        *Soul::demonDealCache =
            c.hasDemonDeal ? Player::DemonDealCache(vantel::DemonDealDto(1, 0)) : Player::DemonDealCache();
        *Soul::soulDungeonCache = Player::SoulDungeonCache(c.dungeon, 1, 1);
        EXPECT_EQ(services->HasSoulDungeonPlay(), c.canPlay)
            << c.hasDemonDeal << " " << c.dungeon.dailyFreePlayCount << " " << c.dungeon.dailyAdPlayCount;
    }
    *Soul::soulDungeonCache = std::nullopt;
    // The last case left a demon deal in place, so the missing dungeon record alone has to give
    // false, without the empty optional being read.
    EXPECT_FALSE(services->HasSoulDungeonPlay());
    *Soul::demonDealCache = {};
}

/// A step of a demon growth's table.
template <class Row>
Row StepRow(int id, int grade, int level, int costAmount) {
    // Works for any row type that has these five fields, which the deal, wing and ego rows share.
    Row row;
    row.id = id;
    row.grade = grade;
    row.level = level;
    row.upgradeCostId = DEMON_COST_ID;
    row.upgradeCostAmount = costAmount;
    return row;
}

// The last step is paid in like any other: only a level past the steps of the grade is complete.
TEST(LiveReddotServicesTest, EachDemonGrowthOffersTheStepOfItsGradeAtItsLevelCompleteOnlyPastTheLastStep) {
    using Player::Ego;
    using Player::Soul;
    using Player::Wing;
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    // With no demon deal held there is no step to offer, which is different from a step that is
    // complete.
    EXPECT_FALSE(services->DemonDealStep().has_value());

    // Grade 2 gets two steps: id 10 at level 0 for 5, and id 11 at level 1 for 9.
    const auto first = StepRow<vantel::DemonDealData>(10, 2, 0, 5);
    const auto second = StepRow<vantel::DemonDealData>(11, 2, 1, 9);
    (*Soul::DemonDealIdMap)[2] = {std::make_shared<Player::DemonDealUpgradeCache>(first),
                                  std::make_shared<Player::DemonDealUpgradeCache>(second)};
    struct Case {
        int level;
        int64_t stepId;
        bool isComplete;
    };
    // Level 1 offers step 11 as still to be paid. Level 2 has no step of its own, so the last one
    // is offered again and marked complete, and level 5 gives the same result.
    for (const Case c : {Case{0, 10, false}, Case{1, 11, false}, Case{2, 11, true}, Case{5, 11, true}}) {
        *Soul::demonDealCache = Player::DemonDealCache(vantel::DemonDealDto(2, c.level));
        const std::optional<DemonUpgradeStep> step = services->DemonDealStep();
        ASSERT_TRUE(step.has_value()) << c.level;
        EXPECT_EQ(step->id, c.stepId) << c.level;
        EXPECT_EQ(step->costId, DEMON_COST_ID);
        EXPECT_EQ(step->isComplete, c.isComplete) << c.level;
    }
    ASSERT_TRUE(services->DemonDealStep().has_value());
    // The loop ended at level 5, so this is the cost of step 11, the last of the grade.
    EXPECT_EQ(services->DemonDealStep()->costAmount, Decimal(9));
    // A grade without steps offers none.
    *Soul::demonDealCache = Player::DemonDealCache(vantel::DemonDealDto(3, 0));
    // The map has steps for grade 2 and none for grade 3.
    EXPECT_FALSE(services->DemonDealStep().has_value());

    // Wing and ego get one step each at grade 1 and level 0. Their ids 20 and 30 differ from the
    // deal's 10 and 11, so an answer taken from the wrong growth would show.
    const auto wing = StepRow<vantel::DemonWingData>(20, 1, 0, 3);
    (*Wing::DemonWingIdMap)[1] = {std::make_shared<Player::DemonWingUpgradeCache>(wing)};
    *Wing::demonWingCache = Player::DemonWingCache(vantel::DemonWingDto(1, 0));
    ASSERT_TRUE(services->DemonWingStep().has_value());
    EXPECT_EQ(services->DemonWingStep()->id, 20);
    const auto ego = StepRow<vantel::DemonEgoData>(30, 1, 0, 4);
    (*Ego::DemonEgoIdMap)[1] = {std::make_shared<Player::DemonEgoUpgradeCache>(ego)};
    *Ego::demonEgoCache = Player::DemonEgoCache(vantel::DemonEgoDto(1, 0));
    ASSERT_TRUE(services->DemonEgoStep().has_value());
    EXPECT_EQ(services->DemonEgoStep()->id, 30);

    // The step maps and the held growths are both static, so both are emptied.
    Soul::DemonDealIdMap->Clear();
    Wing::DemonWingIdMap->Clear();
    Ego::DemonEgoIdMap->Clear();
    *Soul::demonDealCache = {};
    *Wing::demonWingCache = {};
    *Ego::demonEgoCache = {};
}

class LiveGuildDotTest : public SessionTest {
protected:
    static constexpr int GUILD_ID = 3;
    static constexpr const char* RAID_BOXES = "/guild/7/raidReward?";
};

TEST_F(LiveGuildDotTest, TheGuildDotsAskWhetherThePlayerIsInAGuild) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    EXPECT_FALSE(services->HasGuild());
    // The service was made before the player joined, and still has to see the new guild.
    session.SetGuildId(5);
    EXPECT_TRUE(services->HasGuild());
}

TEST_F(LiveGuildDotTest, TheRaidDotAsksWhetherATryIsLeftOrABoxWaitsToBeOpened) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    GuildCalls& guild = session.Of<GuildCalls>();
    // Neither a try nor a box is there yet. The test then gives a try, and takes it away again so
    // that the boxes alone decide in the cases below.
    EXPECT_FALSE(services->IsGuildRaidRedDot());
    guild.SetRemainRaidTryCount(1);
    EXPECT_TRUE(services->IsGuildRaidRedDot());
    guild.SetRemainRaidTryCount(0);

    // What counts is the number in a box: an entry with a count of 0 is the same as no entry. Both
    // dark cases come after lit ones, so a new answer has to replace the boxes held before.
    const struct {
        const char* boxes;
        bool dot;
    } cases[] = {{R"([{"rewardId": 101, "count": 1}])", true},
                 {R"([{"rewardId": 102, "count": 2}])", true},
                 {R"([{"rewardId": 101, "count": 0}])", false},
                 {R"([])", false}};
    for (const auto& c : cases) {
        network->Answer(RAID_BOXES, std::string(R"({"receivableRaidRewards": )") + c.boxes + "}");
        // The service reads the boxes that the guild calls hold, so the answer has to have arrived
        // before it is asked.
        Await(guild.AsyncGetRaidReward(GUILD_ID));
        EXPECT_EQ(services->IsGuildRaidRedDot(), c.dot) << c.boxes;
    }
}

}  // namespace
}  // namespace ember
