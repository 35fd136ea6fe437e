/*
 * Drives the demon town's models from server records and checks stocks, upgrade conditions, local
 * pushes, completion notices and red dots. Each fixture installs its table rows first, then a test
 * loads records through DemonTown::Init, Mine::Init or Laboratory::Init and moves time with Step
 * and StepSeconds. The models are reached through static members, so a later Init in the same test
 * replaces the records but not everything remembered about them, such as the levels already
 * announced. Server replies are scripted on the network before the call that needs them, and item
 * counts are read back from the user.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/models/demon_town/Mine.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "player/rules/stages/StageRules.h"
#include "screens/notices/IconNotice.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/notifications/LocalPushManager.h"
#include "tables/GameVariables.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player {
namespace {

using namespace testing;

constexpr int MINE = 0;
constexpr int FORGE = 3;
constexpr int PICKAXE = ProductionCurrencyChache::PICKAXE;
// Buildings 0 and 3 have rows here, so a lookup of another id, such as 2, finds nothing.
constexpr const char* BUILDINGS = R"([{"id": 0, "isService": true}, {"id": 3, "isService": true}])";
// The mine's level 1 makes a pickaxe every 600 seconds up to 30; the forge's level 1 waits on the mine's
// floor 3.
constexpr const char* LEVELS = R"([
    {"id": 1, "buildingId": 0, "level": 0, "upgradeCostCurrencyIds": [100], "upgradeCostCurrencyAmounts": [50]},
    {"id": 2, "buildingId": 0, "level": 1, "outputCurrencyIds": [20197], "outputCurrencyAmounts": [1],
     "maxCurrencyAmounts": [30], "leadTimeSeconds": [600], "etcConditions": [3, 5]},
    {"id": 3, "buildingId": 3, "level": 0, "etcConditions": [3], "minStageId": 0, "minUserLevel": 0}])";
// The notices take their rows from this table by type. It is a separate constant so that a fixture
// can pass an empty one in its place.
constexpr const char* PUSHES = R"([{"type": 2, "isActivated": true, "title": "Built"},
                                   {"type": 3, "isActivated": true, "title": "Upgraded"},
                                   {"type": 4, "isActivated": true, "title": "Researched"},
                                   {"type": 5, "isActivated": true, "title": "Full"}])";

/// The town's models over the user state, with a mine and a forge.
class DemonTownModelTest : public SessionTest {
protected:
    // The push table is a parameter because it must be in place before any record is loaded:
    // loading a running upgrade already schedules its notice.
    explicit DemonTownModelTest(const char* pushes = PUSHES) {
        LoadShippedTables();
        // A device in Korea, whose clock is the server's.
        WallClock().SetUtcOffset(TimeSpan::FromHours(9));
        // The fixed end times in the tests are relative to this instant: 02:00Z is one hour ahead
        // and 03:00Z two.
        WallClock().SetUtcNow(DateTime(2026, 3, 2, 1, 0, 0, DateTimeKind::Utc));
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"demonTownBuildingData", BUILDINGS},
                                                                {"demonTownBuildingUpgradeData", LEVELS},
                                                                {"localPush", pushes}}));
    }

    // A negative argument gives a time ahead, so UtcAgo(-3600) is an hour from now. The result is
    // worked out at the call, so a test that steps time first gets a later stamp.
    static std::string UtcAgo(double seconds) {
        return Clock::UtcNow().AddSeconds(-seconds).WithKind(DateTimeKind::Utc).ToString("o");
    }

    // The defaults describe an idle building with no end time; a running upgrade needs both the
    // status and the end.
    static vantel::ServerDataBuilding Building(int id, int level, int status = 0, std::string end = {}) {
        vantel::ServerDataBuilding building;
        building.buildingId = id;
        building.level = level;
        building.status = status;
        building.upgradeEndTime = std::move(end);
        return building;
    }

    // A building left out of the list still gets a cache if the table has it, at level 0 and idle.
    void InitTown(std::vector<vantel::ServerDataBuilding> buildings) {
        vantel::ResponseGetMyDemonTown town;
        town.buildings = std::move(buildings);
        DemonTown::Init(town);
    }

    // Narrows the count to int, which suits the small stocks here. A count beyond the int range
    // has to be compared as a Decimal instead.
    int Held(int item) { return static_cast<int>(user.Items().GetItemCount(item).ToDouble()); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(DemonTownModelTest, ATownWithoutRecordsIsOfIdleBuildingsAtTheirFirstRow) {
    InitTown({});
    ASSERT_THAT(*DemonTown::DemonTownBuildingCaches, SizeIs(2));
    const DemonTownBuildingCache& mine = *DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE);
    EXPECT_EQ(mine.Level(), 0);
    EXPECT_EQ(mine.Status(), 0);
    // Row 1 is the mine's level 0 row; the current row is the one for the level the building has,
    // not the one it is heading for.
    EXPECT_EQ(mine.CurDemonTownBuildingUpgradeCache().Id(), 1);
    EXPECT_EQ(mine.MaxLevel(), 1);
    // The level 0 row has no output currencies, so there is nothing to produce and the map stays
    // empty.
    EXPECT_TRUE(mine.DemonTownProductionCurrencyKeyMap().empty());
    EXPECT_EQ(DemonTown::GetDemonTownBuildingCacheByBuildingId(2), nullptr);

    // A level past the last row keeps the last.
    InitTown({Building(MINE, 9)});
    EXPECT_EQ(DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->CurDemonTownBuildingUpgradeCache().Id(),
              2);
}

// The same etcConditions field means two things, by the building that owns the row. Row 2 of the
// mine lists 3 and 5, which become floors to reach; the forge's 3 becomes a level of the mine
// building.
TEST_F(DemonTownModelTest, EtcValuesAreMineFloorsOnTheMineAndMineLevelsElsewhere) {
    InitTown({Building(MINE, 1)});
    using enum BuildingConditionData::BuildingConditionType;
    const auto& mineRow =
        DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->CurDemonTownBuildingUpgradeCache();
    ASSERT_THAT(mineRow.BuildingConditionDatas(), SizeIs(2));
    EXPECT_EQ(mineRow.BuildingConditionDatas()[1].type, MINE_LEVEL);
    EXPECT_EQ(mineRow.BuildingConditionDatas()[1].value, 5);
    // Without a mine status every floor condition holds.
    EXPECT_TRUE(mineRow.CheckUpgradeCondition());

    const auto& forgeRow =
        DemonTown::GetDemonTownBuildingCacheByBuildingId(FORGE)->CurDemonTownBuildingUpgradeCache();
    // The forge row's minStageId and minUserLevel of 0 add no conditions of their own, so the one
    // etc value is all that remains.
    ASSERT_THAT(forgeRow.BuildingConditionDatas(), SizeIs(1));
    EXPECT_EQ(forgeRow.BuildingConditionDatas()[0].type, BUILDING);
    EXPECT_EQ(forgeRow.BuildingConditionDatas()[0].buildingId, MINE);
    // The mine stands at level 1 here, short of the 3 that the forge asks for.
    EXPECT_FALSE(forgeRow.CheckUpgradeCondition());
}

// Each kind of condition is tried at the exact value held and one above it, so a strict comparison
// in place of an inclusive one would fail the first case of its pair.
TEST_F(DemonTownModelTest, AConditionHoldsFromTheValueItNames) {
    using enum BuildingConditionData::BuildingConditionType;
    // The mine's level is 2 and its floor, set below, is 3. Keeping them different shows that a
    // BUILDING condition reads the level and a MINE_LEVEL condition the floor.
    InitTown({Building(MINE, 2)});
    vantel::ResponseGetDemonTownBuildingMine status;
    status.mineData.floor = 3;
    Mine::Init(status);
    // The user's level and last stage are read rather than assumed, so the boundary cases follow
    // whatever the session starts with.
    const int level = user.Character().GetUserLevel();
    const int64_t stage = user.Stages().GetLastAdventureStageId();
    const struct {
        BuildingConditionData condition;
        bool holds;
    } cases[] = {
        {{BUILDING, MINE, 2}, true},
        {{BUILDING, MINE, 3}, false},
        {{MINE_LEVEL, 0, 3}, true},
        {{MINE_LEVEL, 0, 4}, false},
        {{USER_LEVEL, 0, level}, true},
        {{USER_LEVEL, 0, level + 1}, false},
        {{STAGE_ID, 0, static_cast<int>(stage)}, true},
        {{STAGE_ID, 0, static_cast<int>(stage) + 1}, false},
    };
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(condition.CanUpgrade(), holds)
            << static_cast<int>(condition.type) << " " << condition.value;
    }
}

TEST_F(DemonTownModelTest, ABacklogOfPickaxesComesABatchASecondAndStopsAtTheCap) {
    InitTown({Building(MINE, 1)});
    DemonTownBuildingCache& mine = *DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE);
    // 1500 seconds at 600 a batch are two whole batches and 300 seconds over. The stock of 28
    // therefore goes to 29 on the first step and to 30 about a second later, not to both at once.
    vantel::ProductionCurrencyDto pickaxes{
        .currencyKey = PICKAXE, .amount = 28, .lastChargedTime = UtcAgo(1500)};
    mine.UpdateProductionCurrency({pickaxes});
    ProductionCurrencyChache& cache = *mine.GetProductionCurrencyCacheByCurrencyKey(PICKAXE);
    Step();
    EXPECT_EQ(Held(PICKAXE), 29);
    StepSeconds(1.1);
    EXPECT_EQ(Held(PICKAXE), 30);
    // Three further ticks must add nothing at the cap. The 300 seconds left over are dropped too,
    // which is why a full 600 remain below and not 300.
    StepSeconds(3);
    EXPECT_EQ(Held(PICKAXE), 30);
    // At the cap the clock of the stock stands at now.
    EXPECT_NEAR(cache.LeftTimeNextProduction().TotalSeconds(), 600, 5);
}

// A count can pass the cap by other means than production, and production must then neither add to
// it nor cut it back to 30. The value is above 2,147,483,647, so an int anywhere on the way would
// also spoil it.
TEST_F(DemonTownModelTest, AStockPastTheCapAndAboveAnyIntIsKept) {
    constexpr int64_t HUGE_STOCK = 3'000'000'000;
    InitTown({Building(MINE, 1)});
    DemonTownBuildingCache& mine = *DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE);
    // The record is 1500 seconds old, so two batches are due when the count is overwritten; they
    // must not be added on top.
    mine.UpdateProductionCurrency({{.currencyKey = PICKAXE, .amount = 0, .lastChargedTime = UtcAgo(1500)}});
    user.Items().SetItem(PICKAXE, Decimal(HUGE_STOCK));

    StepSeconds(2);
    EXPECT_EQ(user.Items().GetItemCount(PICKAXE), Decimal(HUGE_STOCK));
    // The cache reports the count that the user holds now, not the 0 its record brought.
    EXPECT_EQ(mine.GetProductionCurrencyCacheByCurrencyKey(PICKAXE)->Amount(), HUGE_STOCK);
}

TEST_F(DemonTownModelTest, TheBuildingPopupsReadEachBuildingsServiceLevelAndFirstCondition) {
    // The forge has no record here and still has to be reported, at level 0. The labyrinth has no
    // row in the table at all and comes back as a default state.
    InitTown({Building(MINE, 1)});
    const std::unique_ptr<ContentsPopupServices> popups = ContentsPopupServices::MakeLive();
    const struct {
        DemonTownBuildingType type;
        DemonTownBuildingState state;
    } cases[] = {
        {DemonTownBuildingType::Mine, {.isService = true, .level = 1, .meetsFirstUpgrade = true}},
        // The forge's first step waits on the mine's level 3.
        {DemonTownBuildingType::Forge, {.isService = true, .level = 0, .meetsFirstUpgrade = false}},
        {DemonTownBuildingType::Labyrinth, {}},
    };
    for (const auto& [type, expected] : cases) {
        const DemonTownBuildingState state = popups->DemonTownBuilding(type);
        EXPECT_EQ(state.isService, expected.isService) << static_cast<int>(type);
        EXPECT_EQ(state.level, expected.level) << static_cast<int>(type);
        EXPECT_EQ(state.meetsFirstUpgrade, expected.meetsFirstUpgrade) << static_cast<int>(type);
    }
}

TEST_F(DemonTownModelTest, AnUpgradeRefusedByARuleSpendsNothing) {
    InitTown({});
    user.Items().SetItem(100, Decimal(500));
    // The refusal arrives with successCode 0, so the success code alone does not tell whether the
    // upgrade was made; isCustomException does. Taking the cost on the code alone would leave 450
    // here.
    network->Answer(
        "/demon-town/7/building/upgrade",
        R"({"successCode": 0, "isCustomException": true, "customErrorCode": 1000, "currencyKey": 20200})");
    const auto res =
        Await(DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->AsyncDemonTownBuildingUpgrade());
    EXPECT_EQ(res.customErrorCode, 1000);
    EXPECT_EQ(Held(100), 500);

    // The same request, now accepted: the 50 of the level 0 row comes off 500, and the status is
    // taken from the building in the reply.
    network->Answer("/demon-town/7/building/upgrade", R"({"successCode": 0, "building": {"buildingId": 0,
        "level": 0, "status": 2, "upgradeEndTime": "2026-03-02T02:00:00Z"}})");
    Await(DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->AsyncDemonTownBuildingUpgrade());
    EXPECT_EQ(Held(100), 450);
    EXPECT_EQ(DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->Status(), 2);
}

TEST_F(DemonTownModelTest, ARunningUpgradeSchedulesItsNoticeUnderTheBuildingsKey) {
    // The manager is made and stepped before the town is loaded, because the load itself schedules
    // the notice.
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    InitTown({Building(MINE, 1, vantel::ServerDataBuilding::STATUS_UPGRADING, "2026-03-02T03:00:00Z")});
    // The key ends in the building's id, so the notices of two buildings do not replace each
    // other. A building at level 0 is filed under BuildingBuildComplete instead.
    EXPECT_TRUE(pushes.CustomPushes().Contains("BuildingUpgradeComplete_0"));
}

TEST_F(DemonTownModelTest, AStockRecordSchedulesTheFullStoreFromTheAmountItBrings) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    InitTown({Building(MINE, 1)});
    DemonTownBuildingCache& mine = *DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE);
    // Whatever was held before, five pickaxes short of 30 at 600 seconds each is full in 3000 seconds.
    for (const int heldBefore : {30, 10}) {
        user.Items().SetItem(PICKAXE, Decimal(heldBefore));
        // The wait must come from the record's 25. Counting from the amount held would give no
        // wait at all for 30 and 20 times 600, or 12000 seconds, for 10.
        mine.UpdateProductionCurrency({{.currencyKey = PICKAXE, .amount = 25, .lastChargedTime = UtcAgo(0)}});
        const Notification* full = pushes.CustomPushes().Find("PickaxMax_20197");
        ASSERT_NE(full, nullptr) << heldBefore;
        EXPECT_NEAR((full->fireTime - Clock::Now()).TotalSeconds(), 3000, 5) << heldBefore;
    }
}

// The leave reminds of the town as it stands: a building finished in play, by its time or by an acceleration,
// and a store that became full are no longer reminded of, and a building still at work is.
TEST_F(DemonTownModelTest, TheLeaveRemindsOfTheTownAsItStands) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    const std::string inAnHour = "2026-03-02T02:00:00Z";
    // Both end in an hour, but the mine is at level 0 and so being built, while the forge at level
    // 1 is being upgraded; their keys differ accordingly.
    InitTown({Building(MINE, 0, vantel::ServerDataBuilding::STATUS_UPGRADING, inAnHour),
              Building(FORGE, 1, vantel::ServerDataBuilding::STATUS_UPGRADING, inAnHour)});
    ASSERT_TRUE(pushes.CustomPushes().Contains("BuildingBuildComplete_0"));

    // The mine comes back one level up and idle, as after an acceleration, with its original end
    // time still ahead. Its notice is stale from here on, while the forge's is not.
    InitTown({Building(MINE, 1), Building(FORGE, 1, vantel::ServerDataBuilding::STATUS_UPGRADING, inAnHour)});
    DemonTownBuildingCache& mine = *DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE);
    // Five short of the cap, so a full-store notice is scheduled.
    mine.UpdateProductionCurrency({{.currencyKey = PICKAXE, .amount = 25, .lastChargedTime = UtcAgo(0)}});
    ASSERT_TRUE(pushes.CustomPushes().Contains("PickaxMax_20197"));
    // Fills the store through the item count, with no new stock record to reschedule the notice.
    user.Items().SetItem(PICKAXE, Decimal(30));

    // Sending at the leave has to weigh every scheduled notice against the present state; without
    // that, the mine's and the store's would still be listed.
    pushes.SendAllNotifications();
    EXPECT_THAT(pushes.CustomPushes().Keys(), ElementsAre("BuildingUpgradeComplete_3"));
}

/// The shipped tables lacked the town's notification rows; a town without them schedules nothing.
class DemonTownWithoutPushesTest : public DemonTownModelTest {
protected:
    DemonTownWithoutPushesTest() : DemonTownModelTest("[]") {}
};

// Three things that otherwise schedule a notice are set going in turn: a running build, a store
// below its cap and a running research. Each must get past a missing row without scheduling.
TEST_F(DemonTownWithoutPushesTest, AMissingNotificationRowIsNothing) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    InitTown({Building(MINE, 0, vantel::ServerDataBuilding::STATUS_UPGRADING, "2026-03-02T03:00:00Z")});
    DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE)->UpdateProductionCurrency(
        {{.currencyKey = PICKAXE, .amount = 0}});
    vantel::ServerDataLaboratory research;
    research.nodeId = 1;
    research.status = vantel::ServerDataLaboratory::STATUS_RESEARCHING;
    // The cache is built straight from the record, without Laboratory::Init, so this needs no
    // laboratory rows in the tables.
    const DemonTownLaboratoryCache node(research);
    EXPECT_TRUE(pushes.CustomPushes().empty());
}

/// The completion timer over the mine and the forge and, in the laboratory, two nodes of one ability type.
class DemonTownCompletionTest : public DemonTownModelTest {
protected:
    DemonTownCompletionTest() {
        // Replaces the tables that the base constructor installed, so the building, level and push
        // rows are given again beside the laboratory's. Nodes 4 and 5 both point at ability 1,
        // which the research test relies on.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"demonTownBuildingData", BUILDINGS},
            {"demonTownBuildingUpgradeData", LEVELS},
            {"localPush", PUSHES},
            {"demonTownLaboratoryAbilityData",
             R"([{"id": 1, "abilityType": 16, "resName": "icon_lab_strength"}])"},
            {"demonTownLaboratoryUpgradeData", R"([
                {"id": 1, "nodeId": 4, "level": 0, "abilityId": 1}, {"id": 2, "nodeId": 4, "level": 1, "abilityId": 1},
                {"id": 3, "nodeId": 5, "level": 0, "abilityId": 1}, {"id": 4, "nodeId": 5, "level": 1, "abilityId": 1}])"},
        }));
        MakePopupManagers();
        Step();
        UIEventManager::Register(UIEventType::UPDATE_USER_POWER, &user, [this] { ++powerToasts; });
    }

    // The status is researching whichever way the time points: a positive endedAgo is a research
    // that is over but not yet collected, a negative one is still running.
    static vantel::ServerDataLaboratory Research(int nodeId, double endedAgo) {
        vantel::ServerDataLaboratory research;
        research.nodeId = nodeId;
        research.status = vantel::ServerDataLaboratory::STATUS_RESEARCHING;
        research.researchEndTime = UtcAgo(endedAgo);
        return research;
    }

    // The level is the one before the work is done, as the record carries it, and the words name
    // the next. Built(MINE, 0) is the built text with level 1; Built(MINE, 1) is the upgraded text
    // with level 2.
    static std::string Built(int buildingId, int level) {
        const DemonTownBuildingCache& building =
            *DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId);
        return Localization::Dev(level < 1 ? BUILT_TEXT : UPGRADED_TEXT, level + 1, building.Name());
    }

    /// The words of the picture notices on screen, oldest first; they are then put away.
    static std::vector<std::string> TakeImageNotices() {
        std::vector<std::string> words;
        for (UINoticeImage* notice : Node::FindComponents<UINoticeImage>()) {
            words.push_back(Ref(notice->GetNode().GetComponentInChildren<Text>())->PlainText());
            // Putting the notice away keeps the next call from returning it again. A check with
            // AnImageNoticeShows therefore has to come before this one.
            notice->SetActive(false);
        }
        return words;
    }

    /// Whether a picture notice on screen shows the sprite.
    static bool AnImageNoticeShows(std::string_view sprite) {
        return std::ranges::any_of(Node::FindComponents<UINoticeImage>(), [&](const UINoticeImage* notice) {
            // Looks through all the images under the notice, so the test does not depend on which
            // of them carries the picture.
            return std::ranges::any_of(
                notice->GetNode().GetComponentsInChildren<Image>(),
                [&](const Image* image) { return image->GetSprite().Name() == sprite; });
        });
    }

    // The town's path is also the beginning of the laboratory's, yet the two are counted apart:
    // the research test expects one laboratory read and no town read.
    size_t TownReads() const { return SentTo(TOWN); }
    size_t LaboratoryReads() const { return SentTo(LABORATORY_RECORD); }

    /// The battle power updates that show their toast.
    int powerToasts = 0;

    static constexpr TextId BUILT_TEXT{21352};
    static constexpr TextId UPGRADED_TEXT{21353};
    static constexpr TextId RESEARCHED_TEXT{21079};
    static constexpr const char* TOWN = "/demon-town/7/";
    static constexpr const char* LABORATORY_RECORD = "/demon-town/7/building/laboratory";
    /// Past the timer's one-second tick.
    static constexpr double A_TICK = 1.5;
};

// An announcement needs both the upgrading status and an end in the past. The last two cases each
// take one of these away, and then there is no notice, no power update and no new read.
TEST_F(DemonTownCompletionTest, AnUpgradeThatHasEndedIsAnnouncedInItsLevelsWordsAndTheTownIsReadAgain) {
    constexpr int UPGRADING = vantel::ServerDataBuilding::STATUS_UPGRADING;
    const struct {
        const char* what;
        int level;
        int status;
        double endedAgo;
        bool announced;
    } cases[] = {
        {"the building itself", 0, UPGRADING, 1, true},
        {"a later level", 1, UPGRADING, 1, true},
        {"still running", 1, UPGRADING, -3600, false},
        {"not upgrading", 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests add up over the cases, so each is measured from its own start; the toast
        // counter is set back for the same reason.
        const size_t readsBefore = TownReads();
        powerToasts = 0;
        InitTown({Building(MINE, c.level, c.status, UtcAgo(c.endedAgo))});

        StepSeconds(A_TICK);

        // Asked before the notices are taken below, since taking them clears the screen.
        EXPECT_EQ(AnImageNoticeShows("qx_ui_icon_building_0"), c.announced);
        EXPECT_EQ(powerToasts, c.announced ? 1 : 0);

        EXPECT_EQ(TakeImageNotices(),
                  c.announced ? std::vector{Built(MINE, c.level)} : std::vector<std::string>{});
        EXPECT_EQ(TownReads(), readsBefore + (c.announced ? 1 : 0));
        EXPECT_EQ(LaboratoryReads(), 0U);
    }
}

// The levels announced stay known until the next login, so a refetch that did not raise the level announces
// nothing again, while another building, or the next level, still is.
TEST_F(DemonTownCompletionTest, EachBuildingsLevelIsAnnouncedOnce) {
    constexpr int UPGRADING = vantel::ServerDataBuilding::STATUS_UPGRADING;
    // Two ends found together give two notices but one read of the town, not one for each
    // building.
    InitTown({Building(MINE, 0, UPGRADING, UtcAgo(1)), Building(FORGE, 0, UPGRADING, UtcAgo(1))});
    StepSeconds(A_TICK);
    EXPECT_EQ(TakeImageNotices(), (std::vector{Built(MINE, 0), Built(FORGE, 0)}));
    EXPECT_EQ(TownReads(), 1U);

    // Several more ticks pass over levels that were already announced; neither the notices nor the
    // read may repeat.
    StepSeconds(3 * A_TICK);
    EXPECT_THAT(TakeImageNotices(), IsEmpty());
    EXPECT_EQ(TownReads(), 1U);

    // UpdateBuildList stands for the refetch and keeps what was announced, unlike a new login. The
    // mine has moved to level 1 and is announced again; the forge is still at level 0 and stays
    // silent.
    DemonTown::UpdateBuildList(
        {Building(MINE, 1, UPGRADING, UtcAgo(1)), Building(FORGE, 0, UPGRADING, UtcAgo(1))});
    StepSeconds(A_TICK);
    EXPECT_EQ(TakeImageNotices(), std::vector{Built(MINE, 1)});
    EXPECT_EQ(TownReads(), 2U);
}

// Two nodes of one ability share what was announced: the second one's end at the same level goes unsaid.
TEST_F(DemonTownCompletionTest, AResearchEndedEarlyIsNotRemindedOfAtTheLeave) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    vantel::ResponseGetDemonTownBuildingLaboratory laboratory;
    // An end an hour ahead, so the reminder is really scheduled before the research is cut short.
    laboratory.researches = {Research(4, -3600)};
    Laboratory::Init(laboratory);
    ASSERT_TRUE(pushes.CustomPushes().Contains("ResearchComplete_4"));

    // The node comes back one level up with no researching status, although the hour has not
    // passed. The reminder must be dropped on the state of the node and not on the clock.
    vantel::ServerDataLaboratory researched;
    researched.nodeId = 4;
    researched.currLevel = 1;
    laboratory.researches = {researched};
    Laboratory::Init(laboratory);
    pushes.SendAllNotifications();
    EXPECT_FALSE(pushes.CustomPushes().Contains("ResearchComplete_4"));
}

TEST_F(DemonTownCompletionTest, AResearchThatHasEndedIsAnnouncedOnceForItsAbilityAndLevel) {
    InitTown({});
    vantel::ResponseGetDemonTownBuildingLaboratory laboratory;
    // Node 4 has an hour to go and node 5 ended a second ago, so the first announcement is node
    // 5's. Both are at level 0 of the same ability.
    laboratory.researches = {Research(4, -3600), Research(5, 1)};
    Laboratory::Init(laboratory);
    // The title is read through node 4, which serves as well as node 5 because they share the
    // ability.
    const DemonTownLaboratoryAbilityCache& ability = *Laboratory::GetDemonTownLaboratoryCacheByNodeId(4)
                                                          ->CurDemonTownLaboratoryUpgradeCache()
                                                          .AbilityCache();
    const std::string researched = Localization::Dev(RESEARCHED_TEXT, 1, ability.Title());

    StepSeconds(A_TICK);
    EXPECT_TRUE(AnImageNoticeShows("icon_lab_strength"));
    EXPECT_EQ(TakeImageNotices(), std::vector{researched});
    EXPECT_EQ(LaboratoryReads(), 1U);
    EXPECT_EQ(powerToasts, 1);
    EXPECT_EQ(TownReads(), 0U);

    // Now node 4 has ended too, at the level already announced for the ability through node 5.
    // Loading the laboratory again does not clear that memory, so there is neither a notice nor
    // another read.
    laboratory.researches = {Research(4, 1), Research(5, 1)};
    Laboratory::Init(laboratory);
    StepSeconds(3 * A_TICK);
    EXPECT_THAT(TakeImageNotices(), IsEmpty());
    EXPECT_EQ(LaboratoryReads(), 1U);
}

TEST_F(DemonTownModelTest, AChargeOrAnAutomaticRunRewritesOnlyTheChargingCounters) {
    vantel::ResponseGetDemonTownBuildingMine status;
    status.freeCountAutoMining = 1;
    Mine::Init(status);
    // The reply carries a freeCountAutoMining of 9 against the 1 already held. The two charging
    // counters are taken over and the 9 is ignored.
    network->Answer("/demon-town/7/building/auto-mining",
                    R"({"successCode": 0, "freeCountCharging": 1, "freeLimitCountCharging": 2,
                        "freeCountAutoMining": 9})");
    Await(Mine::AsyncDemonTownAutoMining(0, 10));
    const MineStatusCache& cache = **Mine::LastMineStatusCache;
    EXPECT_EQ(cache.FreeCountCharging(), 1);
    EXPECT_EQ(cache.FreeLimitCountCharging(), 2);
    EXPECT_EQ(cache.FreeCountAutoMining(), 1);

    // A missing status leaves a cache of zeros in place, so readers still find one and the
    // counters of the last status are gone.
    Mine::Init(std::nullopt);
    EXPECT_EQ((*Mine::LastMineStatusCache)->Floor(), 0);
    EXPECT_EQ((*Mine::LastMineStatusCache)->ChargingAmount(), 0);
}

constexpr const char* DOT_BUILDINGS =
    R"([{"id": 0, "isService": true}, {"id": 2, "isService": false}, {"id": 5, "isService": true}])";

/// A town whose mine and laboratory can be raised once each, beside a labyrinth that is not in service and
/// costs nothing; the laboratory's one node costs 30 gold.
class DemonTownUpgradeDotTest : public DemonTownModelTest {
protected:
    // The costs are chosen to tell the sources of the dot apart. No case holds more than 50 gold,
    // so the laboratory's own upgrade at 1000 can never light it, and a dot with the mine at level
    // 1 must come from the node at 30. The labyrinth has a free next level, so counting a building
    // out of service would light the dot in every case.
    explicit DemonTownUpgradeDotTest(const char* buildings = DOT_BUILDINGS) {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"demonTownBuildingData", buildings},
            {"demonTownBuildingUpgradeData", R"([
                {"id": 1, "buildingId": 0, "level": 0, "upgradeCostCurrencyIds": [100],
                 "upgradeCostCurrencyAmounts": [50]},
                {"id": 2, "buildingId": 0, "level": 1},
                {"id": 3, "buildingId": 2, "level": 0}, {"id": 4, "buildingId": 2, "level": 1},
                {"id": 5, "buildingId": 5, "level": 0, "upgradeCostCurrencyIds": [100],
                 "upgradeCostCurrencyAmounts": [1000]},
                {"id": 6, "buildingId": 5, "level": 1}])"},
            {"demonTownLaboratoryAbilityData", R"([{"id": 1, "abilityType": 16}])"},
            {"demonTownLaboratoryUpgradeData", R"([
                {"id": 1, "nodeId": 4, "level": 0, "abilityId": 1, "costIds": [100], "costValues": [30]},
                {"id": 2, "nodeId": 4, "level": 1, "abilityId": 1}])"},
        }));
    }

    static constexpr int LABORATORY = 5;

    // Members are set up before the constructor body, so the services exist before this fixture's
    // tables and before any town. Their answers have to follow the state at the time of asking.
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
};

TEST_F(DemonTownUpgradeDotTest, ABuildingOrALaboratoryNodeThatCouldStartNowLightsTheDot) {
    constexpr int UPGRADING = vantel::ServerDataBuilding::STATUS_UPGRADING;
    const struct {
        int mineLevel;
        int mineStatus;
        int laboratoryLevel;
        int gold;
        bool researching;
        bool dot;
        // Defaults to 0, so just the last case, with the node at its last level, has to name it.
        int nodeLevel = 0;
    } cases[] = {
        {0, 0, 0, 0, false, false},
        {0, 0, 0, 50, false, true},
        {0, UPGRADING, 0, 50, false, false},
        // The laboratory's nodes wait until it is built.
        {1, 0, 0, 50, false, false},
        {1, 0, 1, 50, false, true},
        {1, 0, 1, 20, false, false},
        {1, 0, 1, 50, true, false},
        // A node at its last level has nothing left to research.
        {1, 0, 1, 50, false, false, 1},
    };
    // Asked before this test loads a town, when the answer has to be a plain no.
    EXPECT_FALSE(services->CanUpgradeDemonTownBuilding());
    // In the second case the mine's 50 is met exactly by 50 gold, which counts as enough. In the
    // sixth, 20 gold is short of the node's 30 and the mine has no level left to buy.
    for (const auto& c : cases) {
        InitTown({Building(MINE, c.mineLevel, c.mineStatus), Building(LABORATORY, c.laboratoryLevel)});
        vantel::ResponseGetDemonTownBuildingLaboratory laboratory;
        laboratory.researches.push_back({.nodeId = 4, .currLevel = c.nodeLevel});
        // The research flag is set by hand after the load, so a case can have a research running
        // while the node's own record stays idle.
        Laboratory::Init(laboratory);
        *Laboratory::IsResearch = c.researching;
        user.Items().SetItem(GameVariables::GoldItemId, Decimal(c.gold));
        EXPECT_EQ(services->CanUpgradeDemonTownBuilding(), c.dot)
            << c.mineLevel << " " << c.mineStatus << " " << c.laboratoryLevel << " " << c.gold << " "
            << c.researching << " " << c.nodeLevel;
    }
}

/// The same town with its laboratory out of service: shown locked, it takes no part in the dots.
class DemonTownClosedLaboratoryDotTest : public DemonTownUpgradeDotTest {
protected:
    // Takes the same rows and costs as the base fixture and changes just the service flag of
    // building 5.
    DemonTownClosedLaboratoryDotTest()
        : DemonTownUpgradeDotTest(
              R"([{"id": 0, "isService": true}, {"id": 2, "isService": false}, {"id": 5, "isService": false}])") {
    }
};

// This is the state that lights the dot in the other fixture: mine at level 1, laboratory at level
// 1, node at level 0 and 50 gold. The service flag is the one difference, so it alone has to turn
// the dot off.
TEST_F(DemonTownClosedLaboratoryDotTest, ALaboratoryOutOfServiceLightsNoDotForItsNodes) {
    InitTown({Building(MINE, 1), Building(LABORATORY, 1)});
    vantel::ResponseGetDemonTownBuildingLaboratory laboratory;
    laboratory.researches.push_back({.nodeId = 4, .currLevel = 0});
    Laboratory::Init(laboratory);
    user.Items().SetItem(GameVariables::GoldItemId, Decimal(50));
    EXPECT_FALSE(services->CanUpgradeDemonTownBuilding());
}

/// A lumber mill whose level 1 cuts 3 timber every 300 seconds up to 200, beside a laboratory whose one node
/// and whose next level each cost 50 timber. The store starts full, so its count has stopped at the cap.
class DemonTownTimberTest : public DemonTownModelTest {
protected:
    DemonTownTimberTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"demonTownBuildingData", R"([{"id": 1, "isService": true}, {"id": 5, "isService": true}])"},
            {"demonTownBuildingUpgradeData", R"([
                {"id": 1, "buildingId": 1, "level": 0},
                {"id": 2, "buildingId": 1, "level": 1, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [3],
                 "maxCurrencyAmounts": [200], "leadTimeSeconds": [300]},
                {"id": 3, "buildingId": 5, "level": 0},
                {"id": 4, "buildingId": 5, "level": 1, "upgradeCostCurrencyIds": [20200],
                 "upgradeCostCurrencyAmounts": [50]},
                {"id": 5, "buildingId": 5, "level": 2}])"},
            {"localPush", PUSHES},
            {"demonTownLaboratoryAbilityData", R"([{"id": 1, "abilityType": 16}])"},
            {"demonTownLaboratoryUpgradeData", R"([
                {"id": 1, "nodeId": 4, "level": 0, "abilityId": 1, "costIds": [20200], "costValues": [50]},
                {"id": 2, "nodeId": 4, "level": 1, "abilityId": 1}])"},
        }));
    }

    // The loading is done here and not in the constructor because ASSERT_NE returns from its
    // function on failure, which gtest does not support in a constructor. The tables above are in
    // place by the time this runs.
    void SetUp() override {
        InitTown({Building(LUMBER_MILL, 1), Building(LABORATORY, 1)});
        DemonTownBuildingCache* mill = DemonTown::GetDemonTownBuildingCacheByBuildingId(LUMBER_MILL);
        ASSERT_NE(mill, nullptr);
        mill->UpdateProductionCurrency(
            {{.currencyKey = TIMBER, .amount = 200, .lastChargedTime = UtcAgo(0)}});
        // Lets production tick over the full store, so that each test starts from a count that has
        // really stopped.
        StepSeconds(1.5);
    }

    /// The stock that the server charges for a spend of 50, its clock set at the spend.
    static std::string SpentStock() {
        return R"("productionCurrencies": [{"currencyKey": 20200, "amount": 150, "lastChargedTime": ")" +
               UtcAgo(0) + R"("}])";
    }

    /// The store, below its cap again, cuts its next batch a lead time after the spend.
    void ExpectItGrowsAgain() {
        // 200 less the 50 spent. A figure of 100 would mean that the cost was taken off on top of
        // the stock that the server sent, and 200 that neither had reached the store.
        ASSERT_EQ(Held(TIMBER), 150);
        // The lead time plus two seconds for the tick to come round. One batch of 3 falls due in
        // that span, giving 153, and the next is not due before 600 seconds.
        StepSeconds(300 + 2);
        EXPECT_EQ(Held(TIMBER), 153);
    }

    static constexpr int LUMBER_MILL = 1;
    static constexpr int LABORATORY = 5;
    static constexpr int TIMBER = ProductionCurrencyChache::REFINED_TIMBER;
};

TEST_F(DemonTownTimberTest, AFullStoreSpentOnAResearchGrowsAgain) {
    vantel::ResponseGetDemonTownBuildingLaboratory laboratory;
    laboratory.researches.push_back({.nodeId = 4});
    Laboratory::Init(laboratory);
    DemonTownLaboratoryCache* node = Laboratory::GetDemonTownLaboratoryCacheByNodeId(4);
    ASSERT_NE(node, nullptr);

    // The stock in the reply belongs to the lumber mill, though the request came from a laboratory
    // node. It has to reach the mill's production for the count to start again.
    network->Answer("/demon-town/7/building/laboratory/research",
                    R"({"successCode": 0, "research": {"nodeId": 4, "currLevel": 0, "status": 2,
                        "researchEndTime": ")" +
                        UtcAgo(-120) + R"("}, )" + SpentStock() + "}");
    Await(node->AsyncDemonTownLaboratoryResearch());
    ExpectItGrowsAgain();
}

TEST_F(DemonTownTimberTest, AFullStoreSpentOnAnUpgradeGrowsAgain) {
    // The building that pays is the laboratory, whose step from level 1 costs 50 timber, while the
    // store that must resume is the mill's.
    DemonTownBuildingCache* laboratory = DemonTown::GetDemonTownBuildingCacheByBuildingId(LABORATORY);
    ASSERT_NE(laboratory, nullptr);
    // Past the wait, so that the town's refetch at its end does not come into it.
    constexpr double UPGRADE_SECONDS = 3600;

    // The reply leaves the laboratory at level 1 with its upgrade running, and brings the reduced
    // stock beside the building.
    network->Answer("/demon-town/7/building/upgrade",
                    R"({"successCode": 0, "building": {"buildingId": 5, "level": 1, "status": 2,
                        "upgradeEndTime": ")" +
                        UtcAgo(-UPGRADE_SECONDS) + R"("}, )" + SpentStock() + "}");
    Await(laboratory->AsyncDemonTownBuildingUpgrade());
    ExpectItGrowsAgain();
}

}  // namespace
}  // namespace ember::Player
