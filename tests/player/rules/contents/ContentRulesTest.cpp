/*
 * Whether a piece of game content is open to the player is decided by two questions, and both are
 * tested here. IsLockedContents looks at the network and at the switches given to
 * SetContentsLockData; CheckContentsActivate applies the conditions of the content itself, such as
 * stage, level, server age, training, pass or season, and for some contents the lock as well. The
 * fixture writes these inputs straight into the records, shared tables, session and services. The
 * texts in services.notices then tell which condition refused and in which order they are asked.
 */
#include "engine/base/Clock.h"
#include "engine/platform/VirtualDevice.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentServices.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/services/PassBuffServices.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum ContentsLockType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The default seasonId 0 counts as a running season; NO_SEASON is the value that refuses.
struct Models : ContentServices {
    int seasonId = 0;
    int vipOffers = 0;

    int WorldInvadeSeasonId() const override { return seasonId; }
    void OfferVip() override { ++vipOffers; }
};

struct Vip : PassBuffServices {
    float GetVipBuffValue(vantel::BuffType buff) const override {
        // The bool becomes 1 or 0 as a float, so this pass grants the exchange buff and nothing
        // else.
        return buff == vantel::BuffType::OPEN_EXCHANGE;
    }
};

class ContentRulesTest : public PlayerTest {
protected:
    // The age is measured back from the present server time, so the clock must be set before this
    // is called. Zero days means that the server was created today, which counts as day 1.
    void SetServerAge(int days) {
        session.SetServerCreatedTimeKST(services.ServerTimeKstNow().AddDays(-days));
    }

    // Asks twice: first quietly, where a refusal must leave no notice, then aloud, returning the
    // notices of that second call. An empty result still means a refusal, just one without a text.
    std::vector<std::string> RefusalOf(ContentsLockType type) {
        services.Forget();
        EXPECT_FALSE(contents.CheckContentsActivate(type, false));
        EXPECT_THAT(services.notices, IsEmpty());

        EXPECT_FALSE(contents.CheckContentsActivate(type, true));
        return services.notices;
    }

    ContentRules& contents = state.Contents();
    QXVantelManager& session = *Make<QXVantelManager>();
    Models& models = services.Install<ContentServices, Models>();
    // These are references into the records, so assigning to them changes what the rules read
    // next.
    int& level = records.userStatInfo.Level;
    int64_t& lastStageId = records.userStageInfo.LastAdventureStageId;
};

TEST_F(ContentRulesTest, EachSwitchLocksOnlyItsContent) {
    contents.SetContentsLockData(vantel::ContentsLock{.covenantofBlood = true, .runePanel = true});

    for (const ContentsLockType open :
         {CHARACTER_VIEW, SOLDIER, GUILD, FINAL_TOWER, RELIC_PANEL, BLACK_MARKET_PANEL}) {
        EXPECT_FALSE(contents.IsLockedContents(open, true)) << EnumName(open);
    }
    // POTION and NONE have no switch that was set here, yet they are reported as locked: a type
    // the lock does not know is treated as closed.
    for (const ContentsLockType locked : {COVENANTO_OF_BLOOD, POTION, NONE}) {
        EXPECT_TRUE(contents.IsLockedContents(locked, false)) << EnumName(locked);
    }

    EXPECT_TRUE(contents.IsLockedContents(RUNE_PANEL, true));
    // One notice in total: the open contents say nothing although they were asked aloud, and the
    // locked ones above were asked quietly.
    EXPECT_THAT(services.notices, ElementsAre(HasSubstr("closed")));
}

TEST_F(ContentRulesTest, TheMapFormSetsOnlyTheEarlyFlags) {
    // The map form replaces the early flags as a group: FOOD is switched on and ITEM_VIEW, absent
    // from the map, falls back to open. SOUL is outside that group and keeps its lock, and the
    // GuildPanel key is ignored. The empty value at the end changes nothing, otherwise FOOD would
    // be open again.
    contents.SetContentsLockData(vantel::ContentsLock{.itemView = true, .soul = true});
    contents.SetContentsLockData(JsonObject{{"FoodPanel", true}, {"GuildPanel", true}});
    contents.SetContentsLockData(JsonValue());

    EXPECT_TRUE(contents.IsLockedContents(FOOD, false));
    EXPECT_TRUE(contents.IsLockedContents(SOUL, false));
    EXPECT_FALSE(contents.IsLockedContents(ITEM_VIEW, false));
    EXPECT_FALSE(contents.IsLockedContents(GUILD, false));
}

TEST_F(ContentRulesTest, WithoutANetworkEverythingIsLocked) {
    Device::Install<VirtualDevice>().isNetworkReachable = false;

    EXPECT_TRUE(contents.IsLockedContents(RELIC_PANEL, true));
    EXPECT_THAT(services.notices, ElementsAre(HasSubstr("network")));
    // A snapshot leaves SOLDIER open when there is a network, so the lock seen here comes from the
    // missing connection.
    EXPECT_TRUE(Snapshot()->Contents().IsLockedContents(SOLDIER, false));
}

TEST_F(ContentRulesTest, ASnapshotKnowsOnlyTheEarlyContents) {
    const auto snapshot = Snapshot();
    EXPECT_FALSE(snapshot->Contents().IsLockedContents(SOLDIER, false));
    // GUILD is open in a live state whose switches leave it alone, but a snapshot has no answer
    // for it and reports it as locked.
    EXPECT_TRUE(snapshot->Contents().IsLockedContents(GUILD, false));
}

TEST_F(ContentRulesTest, OnlySomeContentsLookAtTheirLockToOpen) {
    // The stage conditions are met and the missing network makes every lock question answer yes. A
    // content that still opens therefore does not ask about its lock.
    lastStageId = std::numeric_limits<int>::max();
    records.userStageInfo.ClearStageSet.Add(10640451);
    Device::Install<VirtualDevice>().isNetworkReachable = false;

    for (const ContentsLockType type :
         {NONE, POTION, OPTION_PANEL, PHANTOM_BTN, DIFFICULT_8_BTN, DIFFICULT_25_BTN}) {
        EXPECT_TRUE(contents.CheckContentsActivate(type, true)) << EnumName(type);
    }
    // One notice each shows that the lock ends the check. GUILD would otherwise also name its
    // missing level 150.
    for (const ContentsLockType type : {SOLDIER, FOOD, SPECIAL_EQUIPMENT_PANEL, GUILD, PRESET, FINAL_TOWER}) {
        EXPECT_THAT(RefusalOf(type), ElementsAre(HasSubstr("network"))) << EnumName(type);
    }
}

TEST_F(ContentRulesTest, StagesOpenRaidsAndDifficulties) {
    constexpr TextId STAGE_NAME{9905};
    PutRows(TableManager::StageInfoTable(), {{.Id = OpeningStage::RAID_2, .Name = STAGE_NAME}});

    // One below the opening stage is refused and the stage itself is accepted, so the comparison
    // includes the stage. The notice takes the stage's name from the row put in above.
    lastStageId = OpeningStage::RAID_2 - 1;
    EXPECT_THAT(RefusalOf(RAID_BTN_2), ElementsAre(HasSubstr("reach " + Localization::Dev(STAGE_NAME))));
    lastStageId = OpeningStage::RAID_2;
    EXPECT_TRUE(contents.CheckContentsActivate(RAID_BTN_2, true));

    // Difficulties are opened by particular cleared stages. These two open HELL and 10, while 11
    // waits for another one.
    records.userStageInfo.ClearStageSet = {10280151, 10800451};
    EXPECT_TRUE(contents.CheckContentsActivate(DIFFICULT_HELL_BTN, false));
    EXPECT_TRUE(contents.CheckContentsActivate(DIFFICULT_10_BTN, false));
    EXPECT_FALSE(contents.CheckContentsActivate(DIFFICULT_11_BTN, false));

    EXPECT_TRUE(contents.IsAdventureActiveDifficulty(1, false));
    EXPECT_FALSE(contents.IsAdventureActiveDifficulty(0, true));
    EXPECT_FALSE(contents.IsAdventureActiveDifficulty(37, true));
}

TEST_F(ContentRulesTest, TheGuildNamesEachConditionThatIsMissingAndNeedsItsRow) {
    constexpr int STAGE_ID = 10010020;
    // Replace leaves GUILD as the sole row, which the last check of this test relies on.
    shared.contentsOpenInfo.Replace(
        {{.id = static_cast<int>(ContentsOpenType::GUILD), .openStageId = STAGE_ID}});

    // Unlike the contents that stop at the first missing condition, the guild lists them all, the
    // stage before the level.
    EXPECT_THAT(RefusalOf(GUILD), ElementsAre(HasSubstr("reach"), HasSubstr("level 150")));
    lastStageId = STAGE_ID;
    EXPECT_THAT(RefusalOf(GUILD), ElementsAre(HasSubstr("level 150")));
    level = 150;
    EXPECT_TRUE(contents.CheckContentsActivate(GUILD, true));

    // TRAIT_PANEL has lost its row, and without one it stays closed with no text to show.
    EXPECT_THAT(RefusalOf(TRAIT_PANEL), IsEmpty());
}

TEST_F(ContentRulesTest, TheServersAgeCountsItsFirstDayAsDayOne) {
    Edit(shared.orbConstData,
         [](vantel::ContentGate& gate) { gate = {.minLevel = 9, .serverCreatedTimeLock = 2}; });

    // Zero days is day 1, short of the required day 2. The level is too low as well but is not
    // mentioned, so the age is asked first and ends the check. One day later the age passes and
    // the level is named.
    SetServerAge(0);
    EXPECT_THAT(RefusalOf(ORB), ElementsAre(HasSubstr("day 2")));
    SetServerAge(1);
    EXPECT_THAT(RefusalOf(ORB), ElementsAre(HasSubstr("level 9")));
    level = 9;
    EXPECT_TRUE(contents.CheckContentsActivate(ORB, true));
}

TEST_F(ContentRulesTest, TheDemonsGrowthsOpenAtTheStagesOfTheirRows) {
    constexpr int STAGE_ID = 10030050;
    shared.contentsOpenInfo.Replace(
        {{.id = static_cast<int>(ContentsOpenType::SOUL), .openStageId = STAGE_ID},
         {.id = static_cast<int>(ContentsOpenType::WING), .openStageId = STAGE_ID},
         {.id = static_cast<int>(ContentsOpenType::EGO), .openStageId = STAGE_ID},
         {.id = static_cast<int>(ContentsOpenType::CARRIAGE), .openStageId = STAGE_ID},
         {.id = static_cast<int>(ContentsOpenType::BEAST_DEMON), .openStageId = STAGE_ID}});
    Edit(shared.soulConstData, [](auto& gate) { gate.minLevel = 9; });

    // Neither level nor stage is reached yet, and only the level is named: SOUL asks for it before
    // the stage of its row.
    EXPECT_THAT(RefusalOf(SOUL), ElementsAre(HasSubstr("level 9")));
    level = 9;
    for (const ContentsLockType type : {SOUL, WING, EGO, CARRIAGE, BEAST_DEMON}) {
        EXPECT_THAT(RefusalOf(type), ElementsAre(HasSubstr("reach"))) << static_cast<int>(type);
    }
    lastStageId = STAGE_ID;
    for (const ContentsLockType type : {SOUL, WING, EGO, CARRIAGE, BEAST_DEMON}) {
        EXPECT_TRUE(contents.CheckContentsActivate(type, true)) << static_cast<int>(type);
    }
}

TEST_F(ContentRulesTest, TheTownOpensAfterTheTrainingAtTheStageOfItsRow) {
    constexpr int STAGE_ID = 10050010;
    constexpr int64_t LAST_TRAINING = 803;
    shared.contentsOpenInfo.Replace(
        {{.id = static_cast<int>(ContentsOpenType::DEMONTOWN), .openStageId = STAGE_ID}});
    Edit(shared.demonTownConstData, [](auto& gate) { gate.minLevel = 9; });
    level = 9;
    lastStageId = STAGE_ID;
    // Level and stage are both met here, so the training alone keeps the town shut.
    EXPECT_THAT(RefusalOf(DEMONTOWN), ElementsAre(HasSubstr("training")));

    // Training counts as finished when the current mission's row has the type COMPLETE, so the row
    // and the player's record have to agree on the id.
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}});
    records.hasTrainingMission = true;
    records.curTrainingMission.MissionId = LAST_TRAINING;
    lastStageId = STAGE_ID - 1;
    EXPECT_THAT(RefusalOf(DEMONTOWN), ElementsAre(HasSubstr("reach")));
    // The stage is still one short, yet the level is what the notice names, so the level is asked
    // before the stage.
    level = 8;
    EXPECT_THAT(RefusalOf(DEMONTOWN), ElementsAre(HasSubstr("level 9")));

    level = 9;
    lastStageId = STAGE_ID;
    EXPECT_TRUE(contents.CheckContentsActivate(DEMONTOWN, true));
}

TEST_F(ContentRulesTest, TradingIsOfferedWithTheVipPass) {
    // Emptying the gate removes its level and age conditions and leaves the pass to decide.
    Edit(shared.commerceConstData, [](vantel::ContentGate& gate) { gate = {}; });

    EXPECT_THAT(RefusalOf(COMMERCE), IsEmpty());
    // RefusalOf asked twice but the offer was made once: a quiet question must not bring up the
    // VIP offer.
    EXPECT_EQ(models.vipOffers, 1);

    // The service is installed after the rules were created, and they pick it up at the next
    // question.
    services.Install<PassBuffServices, Vip>();
    EXPECT_TRUE(contents.CheckContentsActivate(COMMERCE, true));
}

TEST_F(ContentRulesTest, TheWorldInvasionAsksForAnAgeByWeekdayAndForASeason) {
    Edit(shared.demonTownInvadeConstData, [](auto& invade) { invade.minLevel = 1; });
    Edit(shared.worldBattleFieldConstData, [](auto& field) { field.serverCreatedTimeLock = 10; });
    // The required age depends on the weekday, so the clock is moved to a Friday first; otherwise
    // the expected day would change with the day the test runs. It takes at most six steps.
    while (services.ServerTimeKstNow().DayOfWeek() != DayOfWeek::Friday) {
        WallClock().Advance(TimeSpan::FromDays(1));
    }

    // On a Friday the configured 10 comes down to day 6. Four days back is day 5 and refused, five
    // days back is day 6 and accepted.
    SetServerAge(4);
    EXPECT_THAT(RefusalOf(WORLD_DEMONTOWN_INVADE), ElementsAre(HasSubstr("day 6")));
    SetServerAge(5);
    EXPECT_TRUE(contents.CheckContentsActivate(WORLD_DEMONTOWN_INVADE, true));

    models.seasonId = ContentServices::NO_SEASON;
    EXPECT_THAT(RefusalOf(WORLD_DEMONTOWN_INVADE), ElementsAre(HasSubstr("season")));
}

TEST_F(ContentRulesTest, EveryContentCanBeAskedOverTheShippedTables) {
    for (const ContentsLockType type : EnumValues<ContentsLockType>()) {
        // The answers are not compared, since they depend on the tables. What counts is that each
        // type can be asked aloud and that asking changes nothing for the player.
        ExpectNoChange([&] { contents.CheckContentsActivate(type, true); });
    }
}

}  // namespace
}  // namespace ember
