/*
 * Asks the red dot rules, type by type, whether a dot should light, after bringing the player's
 * records, tables, options or clock into the state that decides it. The rules answer from the
 * current data at each call, so a test changes one thing and asks again on the same object. A
 * second argument of true forces a check, but it does not overrule a type that is switched off.
 * Dots that gather several causes need the other causes silenced first, which is why some tests
 * mark raids as played before they start.
 */
#include <algorithm>

#include "core/options/OptionType.h"
#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Preferences.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/types/LevelMissionType.h"
#include "tables/types/StatUpgradeType.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using enum ReddotType;

const DateTime NOW(2030, 3, 10, 12, 0, 0);
constexpr int64_t FIRST_LAND = 1001;

class ReddotRulesTest : public PlayerTest {
protected:
    // The clock is fixed because several dots depend on the current day, and the stage is set late
    // so that stage progress does not hide a dot under test.
    ReddotRulesTest() {
        TimeManager::SetServerTickByDateTime(NOW);
        SecuredPrefs::Init();
        services.options[OptionType::TURN_ON_REDDOT_SYSTEM] = 1;
        records.userStageInfo.LastAdventureStageId = LATE_STAGE;
        state.Contents().SetContentsLockData(vantel::ContentsLock{});
    }

    /// Far enough for every raid to be open.
    static constexpr int64_t LATE_STAGE = 10999999;

    ReddotRules& dots = state.Reddots();
    UserSubInfo& info = records.userSubDataInfo;
};

TEST_F(ReddotRulesTest, ARaidDotIsOnOnlyWhileTodaysScoreIsExactlyZero) {
    EXPECT_TRUE(dots.ShowReddot(CAN_START_RAID_3));

    // Half a point is enough to count as played; a score cut down to a whole number would still
    // look like 0.
    info.TodayBossRaidScore3 = 0.5;
    EXPECT_FALSE(dots.ShowReddot(CAN_START_RAID_3));
}

TEST_F(ReddotRulesTest, TheFestivalsAttendanceDotWaitsForTheFestivalToOpen) {
    TimeManager::SetServerTickByDateTime(DateTime(2020, 1, 5));
    // The level comes from the event data and not from a number written here, so the test follows
    // the table when the event's level changes.
    const int openingLevel = shared.routineEventData->minLevel;
    state.Character().SetUserLevel(openingLevel - 1);
    EXPECT_FALSE(dots.ShowReddot(CAN_ATTENDANCE_THANKS_GIVING_DAY));

    state.Character().SetUserLevel(openingLevel);
    EXPECT_TRUE(dots.ShowReddot(CAN_ATTENDANCE_THANKS_GIVING_DAY));
}

// The switch of all red dots is the dots' own, which hide as they show: the rules answer whatever it is, so
// that a dot comes back at once when it is switched on again.
TEST_F(ReddotRulesTest, TheSystemSwitchLeavesTheAnswersAndATypeSwitchedOffStopsEvenForcedChecks) {
    services.options[OptionType::TURN_ON_REDDOT_SYSTEM] = 0;

    EXPECT_TRUE(dots.ShowReddot(CAN_START_RAID_1));
    EXPECT_TRUE(dots.ShowReddot(CAN_START_RAID_1, true));

    // Unlike the switch for the whole system, the switch of one type is part of the answer, so
    // even the forced check below says no.
    dots.SetReddotOption(CAN_START_RAID_1, false);
    EXPECT_FALSE(dots.ShowReddot(CAN_START_RAID_1, true));
}

TEST_F(ReddotRulesTest, ATypeSwitchedOffStaysOffInsideTheAdventureDot) {
    // The third raid is left out of the list, so it is the only raid that can still light the
    // adventure dot.
    for (double* score : {&info.TodayBossRaidScore, &info.TodayBossRaidScore2, &info.TodayBossRaidScore4,
                          &info.TodayBossRaidScore5, &info.TodayBossRaidScore6}) {
        *score = 1;
    }
    EXPECT_TRUE(dots.ShowReddot(ADVENTURE_MAIN));

    dots.SetReddotOption(CAN_START_RAID_3, false);
    // The gathering dot respects the switches of what it gathers: raid 3 can still be played, but
    // its type is off.
    EXPECT_FALSE(dots.ShowReddot(ADVENTURE_MAIN));
}

// The button lights for a stage mission only where the map marks it: still ahead, in a land and a difficulty
// that the player can enter, and outside the old dungeons.
TEST_F(ReddotRulesTest, TheAdventureDotLightsForAStageMissionOnlyWhereThePlayerCanGo) {
    // All six raids are marked as played, so only a stage mission can light the dot here.
    for (double* score : {&info.TodayBossRaidScore, &info.TodayBossRaidScore2, &info.TodayBossRaidScore3,
                          &info.TodayBossRaidScore4, &info.TodayBossRaidScore5, &info.TodayBossRaidScore6}) {
        *score = 1;
    }
    records.userStageInfo.LastAdventureStageId = 0;  // so that no arrival is made already
    const auto firstStageOf = [](int64_t themeId) { return CommonGame::StagesOfTheme(themeId).front(); };
    // Any adventure land of difficulty 4 will do, so it is searched for and not named by a fixed
    // id.
    const auto hardLand = std::ranges::find_if(TableManager::ThemeInfoTable(), [](const auto& entry) {
        return entry.second.ThemeContentsType == ThemeContentsType::ADVENTURE && entry.second.Difficulty == 4;
    });
    // The iterator is dereferenced below, so the test must stop here if no such land was found.
    ASSERT_NE(hardLand, TableManager::ThemeInfoTable().end());
    // The hard land's own stage is open; only its difficulty is not.
    EditRow(TableManager::StageInfoTable(), firstStageOf(hardLand->first)->Id,
            [](StageInfoData& row) { row.ActivateStageId = 0; });
    LevelMissionRules& missions = state.LevelMissions();
    for (const LevelMissionType type : {LevelMissionType::ARRIVE_STAGE, LevelMissionType::CLEAR_STAGE}) {
        // The round before ended with a mission that lights the dot, so the map is cleared before
        // the next type.
        records.levelMissionGroupInfo.ActiveMissionMap.Clear();
        const auto aim = [&](int64_t themeId, int64_t target) {
            missions.MakeLevelMissionData(type, 1, firstStageOf(themeId)->Id, target);
        };
        // Each of these four aims breaks one condition: a land not reached yet, a difficulty not
        // open, an old dungeon, and a target of 0 that is already met.
        aim(FIRST_LAND + 1, 1);
        aim(hardLand->first, 1);
        aim(GameVariables::OldDungeonGoldThemeId, 1);
        aim(FIRST_LAND, 0);
        EXPECT_FALSE(dots.ShowReddot(ADVENTURE_MAIN)) << static_cast<int>(type);

        // The same land as the last aim above, but with a target of 1 there is something left to
        // do, and the dot lights.
        aim(FIRST_LAND, 1);
        EXPECT_TRUE(dots.ShowReddot(ADVENTURE_MAIN)) << static_cast<int>(type);
    }
}

TEST_F(ReddotRulesTest, SettingsOutliveTheStateAndTrueIsAsNone) {
    dots.SetReddotOption(CAN_START_RAID_2, false);
    dots.SetReddotOption(CAN_START_RAID_4, true);

    const std::unique_ptr<PlayerState> copy = Reloaded();
    ReddotRules& reloaded = copy->Reddots();
    // The new state has its own rules object, which takes the kept settings from the preferences
    // here.
    reloaded.InitReddotOption();
    EXPECT_FALSE(reloaded.GetReddotOption(CAN_START_RAID_2));
    EXPECT_TRUE(reloaded.GetReddotOption(CAN_START_RAID_4));
    // This type was given no setting, and it reads the same as raid 4, which was set to true.
    EXPECT_TRUE(reloaded.GetReddotOption(CAN_START_RAID_5));
}

TEST_F(ReddotRulesTest, UnreadableSettingsLeaveEveryDotOn) {
    Preferences::SetString(GameVariables::ReddotOptionSaveKey, "{not json");

    // Text that cannot be parsed counts as no settings at all, and a type without a setting is on.
    dots.InitReddotOption();
    EXPECT_TRUE(dots.GetReddotOption(CAN_START_RAID_1));
}

TEST_F(ReddotRulesTest, ParentsAndUnknownTypesAreNeverOnByThemselves) {
    for (const ReddotType type :
         {RAID_BTN, BEAST_DEMON_BTN, MAIN_VIEW_CHARACTER_NODE, CAN_START_RAID, NONE}) {
        // Even a forced check says no: these types have no condition of their own here, and a
        // parent is lit by the leaves below it in the tree.
        EXPECT_FALSE(dots.ShowReddot(type, true)) << EnumName(type);
    }
}

TEST_F(ReddotRulesTest, StatUpgradesWaitForTheDearestNextLevel) {
    ReplaceRows(TableManager::StatUpgradeInfoTable(), {});
    PutRows(TableManager::StatUpgradeInfoTable(),
            {{.Id = static_cast<int64_t>(StatUpgradeType::ATK_SPEED), .MaxLevel = 20},
             {.Id = static_cast<int64_t>(StatUpgradeType::MOVE_SPEED), .MaxLevel = 20}});
    records.userStatInfo.StatUpgradeMap[static_cast<int>(StatUpgradeType::MOVE_SPEED)] =
        10;  // The next level costs 7, the other 5.

    // Six would pay for the stat that costs 5 but not for the one that costs 7; the dot waits
    // until the dearer one can be paid.
    Give(GameVariables::StatUpgradeCostId, 6);
    EXPECT_FALSE(dots.ShowReddot(CAN_STAT_UPGRADE));

    Give(GameVariables::StatUpgradeCostId, 7);
    EXPECT_TRUE(dots.ShowReddot(CAN_STAT_UPGRADE));
}

// A stat at its last level has no next level, so it asks no price of the dot.
TEST_F(ReddotRulesTest, StatUpgradesAtTheirLastLevelAreLeftOutOfTheDearestNextLevel) {
    constexpr int LAST_LEVEL = 20;  // Its next level would cost 9, the other stat's 5.
    ReplaceRows(TableManager::StatUpgradeInfoTable(), {});
    PutRows(TableManager::StatUpgradeInfoTable(),
            {{.Id = static_cast<int64_t>(StatUpgradeType::ATK_SPEED), .MaxLevel = LAST_LEVEL},
             {.Id = static_cast<int64_t>(StatUpgradeType::MOVE_SPEED), .MaxLevel = LAST_LEVEL}});
    auto& levels = records.userStatInfo.StatUpgradeMap;
    // Had this stat still been counted, its price of 9 would be the dearest and 6 would not be
    // enough. Left out, it leaves 5 as the dearest price.
    levels[static_cast<int>(StatUpgradeType::ATK_SPEED)] = LAST_LEVEL;

    Give(GameVariables::StatUpgradeCostId, 6);
    EXPECT_TRUE(dots.ShowReddot(CAN_STAT_UPGRADE));

    levels[static_cast<int>(StatUpgradeType::MOVE_SPEED)] = LAST_LEVEL;
    // With both stats at their last level no price is left, so the dot stays off however much is
    // held.
    Give(GameVariables::StatUpgradeCostId, 10);
    EXPECT_FALSE(dots.ShowReddot(CAN_STAT_UPGRADE));
}

// The pieces that a recipe takes are counted from the bag as it is, not as it was at the last stage start.
TEST_F(ReddotRulesTest, TheCraftingDotCountsThePiecesThatCameSinceTheStageStarted) {
    constexpr int64_t MATERIAL_PIECE = 10102;
    constexpr int64_t MADE_PIECE = 10103;
    constexpr int MATERIAL_UPGRADE = 4;
    ReplaceRows(TableManager::ManufactureInfoTable(), {});
    PutRows(TableManager::ManufactureInfoTable(),
            {{.Id = MADE_PIECE, .MatId1 = MATERIAL_PIECE, .MatValue1 = 1, .MatUpgrade1 = MATERIAL_UPGRADE}});
    // The recipe table has just been replaced, so the map made from it has to be built again
    // before the dot is asked.
    state.Manufacture().MakeUpgradeMap();
    EXPECT_FALSE(dots.ShowReddot(CAN_MANUFACTURE_ITEM));

    // The recipe takes a single piece of this upgrade. No stage is started between adding the
    // pieces and the check, so a count taken at a stage start would miss them.
    for (int i = 0; i < GameVariables::MaxSummonCount; ++i) {
        state.Equipment().AddEquipment(MATERIAL_PIECE, MATERIAL_UPGRADE, LogSourceType::item_use);
    }
    EXPECT_TRUE(dots.ShowReddot(CAN_MANUFACTURE_ITEM));
}

TEST_F(ReddotRulesTest, ASummonLevelFarPastTheLastLooksOnlyAtTheLevelsWithRewards) {
    // A loop up to this saved level would run far past the reward levels, so the rules must stop
    // at the last one.
    records.userSubDataInfo.DollGachaLevel = INT_MAX;
    // One reward level is still unclaimed, which lights the dot. Once the claimed level reaches
    // the last, nothing is left, whatever the saved level says.
    records.userSubDataInfo.RewardDollGachaLevel = GameVariables::MaxGachaLevel - 1;
    EXPECT_TRUE(dots.ShowReddot(STORE_VIEW_GACHA_DOLL_SLOT));

    records.userSubDataInfo.RewardDollGachaLevel = GameVariables::MaxGachaLevel;
    EXPECT_FALSE(dots.ShowReddot(STORE_VIEW_GACHA_DOLL_SLOT));
}

TEST_F(ReddotRulesTest, ASnapshotKnowsOnlyTheOlderDots) {
    records.newAppearanceList = {3};
    // The live state shows the dot first, so the refusal from the copy comes from its being a
    // snapshot and not from an empty list.
    EXPECT_TRUE(dots.ShowReddot(NEW_APPEARANCE, true));

    const std::unique_ptr<PlayerState> copy = Snapshot();
    ReddotRules& snapshot = copy->Reddots();
    EXPECT_FALSE(snapshot.ShowReddot(NEW_APPEARANCE, true));
    EXPECT_FALSE(snapshot.ShowReddot(CAN_ATTENDANCE, true));
}

TEST_F(ReddotRulesTest, ATicketChargeTimeThatDoesNotReadIsLongAgo) {
    records.userEtcInfo.FinalTowerTicketLastReceiveTime = "yesterday";
    // The earliest possible time makes an unreadable charge look long overdue, so the player is
    // not kept waiting by it.
    EXPECT_EQ(dots.GetFinalTowerTicketLastReceiveTime(), DateTime::MinValue());

    records.userEtcInfo.FinalTowerTicketLastReceiveTime = DateTime(2030, 3, 10, 5, 0, 0).ToString("o");
    EXPECT_EQ(dots.GetFinalTowerTicketLastReceiveTime().Date(), NOW.Date());
}

TEST_F(ReddotRulesTest, MarkersThatDoNotReadCountAsNow) {
    SecuredPrefs::SetString(GameVariables::DemonTownInvadeRefreshKey, "soon");
    // The fallback here is the current time, the opposite of the ticket's charge time, which falls
    // back to the earliest.
    EXPECT_EQ(dots.GetDemonTownInvadeRefresh(), NOW.Ticks());

    ReddotRules::SetCovenantofBloodRecord(42);
    EXPECT_EQ(ReddotRules::GetCovenantofBloodRecord(), 42);
}

/// A new item spent to none keeps its record and its mark, but the inventory lists it no more, so its dot
/// could never be cleared.
TEST_F(ReddotRulesTest, TheNewItemDotLooksOnlyAtItemsHeld) {
    constexpr int64_t POTION = 401;
    PutRows(TableManager::ItemInfoTable(), {{.Id = POTION, .Type = ItemType::CONSUMABLE}});
    state.Items().SetItem(POTION, 1);
    ASSERT_TRUE(dots.ShowReddot(GET_NEW_ITEM));

    state.Items().SetItem(POTION, 0);
    // The record must still exist, or the dot would be off simply because there is nothing to look
    // at.
    ASSERT_NE(state.Items().GetUserItemInfo(POTION), nullptr);
    EXPECT_FALSE(dots.ShowReddot(GET_NEW_ITEM));
}

/// Demon tracks whose step the test sets.
class FakeDemonSteps : public ReddotServices {
public:
    // Empty means that a track has no step to report, and its dot then stays off. The one value
    // serves all three tracks, so a test can run the same cases for each.
    std::optional<DemonUpgradeStep> step;

    std::optional<DemonUpgradeStep> DemonDealStep() const override { return step; }
    std::optional<DemonUpgradeStep> DemonWingStep() const override { return step; }
    std::optional<DemonUpgradeStep> DemonEgoStep() const override { return step; }
};

// The last step of a track is paid in like any other, so its dot lights while its cost is held; a
// complete track has nothing left to pay.
TEST_F(ReddotRulesTest, ADemonTrackDotLightsForAnyStepWhoseCostIsHeldUntilTheTrackIsComplete) {
    constexpr int64_t DEMON_COIN = 402;
    constexpr int COST = 9;
    PutRows(TableManager::ItemInfoTable(), {{.Id = DEMON_COIN, .Type = ItemType::CONSUMABLE}});
    // The reference is kept so that the step can be changed between checks.
    FakeDemonSteps& tracks = services.Install<ReddotServices, FakeDemonSteps>();
    struct Case {
        bool isComplete;
        int held;
        bool isOn;
    };
    for (const ReddotType type : {CAN_DEMONDEAL, CAN_DEMONWING, CAN_DEMONEGO}) {
        // The type before left its last step behind, so it is cleared to test the empty answer
        // again.
        tracks.step.reset();
        EXPECT_FALSE(dots.ShowReddot(type)) << static_cast<int>(type);
        for (const Case c :
             {Case{false, COST, true}, Case{false, COST - 1, false}, Case{true, COST, false}}) {
            // With a cost of 9, holding 9 lights the dot and holding 8 does not; a complete track
            // stays dark with the full 9 held.
            tracks.step = DemonUpgradeStep{
                .id = 11, .costId = DEMON_COIN, .costAmount = Decimal(COST), .isComplete = c.isComplete};
            state.Items().SetItem(DEMON_COIN, c.held);
            EXPECT_EQ(dots.ShowReddot(type), c.isOn) << static_cast<int>(type) << " " << c.held;
        }
    }
}

}  // namespace
}  // namespace ember
