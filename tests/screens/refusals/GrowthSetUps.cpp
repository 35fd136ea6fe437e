/*
 * Puts the player into the starting state a screen test needs, by changing the shared
 * UserInfoManager directly instead of playing up to it. Content set-ups mostly go through Reach,
 * which finds the content's opening stage and hands it to ReachStage, where the stage, the level
 * and the popup flags are set. After that a set-up adds its own part: materials through
 * RefusalWorld, or records through the rules objects. Larger set-ups call smaller ones first, and
 * the order counts, because stage and level are overwritten by each call, so the last one decides
 * where the player stands.
 */
#include "tests/screens/refusals/GrowthSetUps.h"

#include <algorithm>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember::GrowthSetUps {
namespace {

/// A level that every early step of the character's growth asks for.
constexpr int HIGH_LEVEL = 500;
constexpr int FIRST_MYSTERIC_GROUP = 1;
constexpr int ORDEAL_DIFFICULTY = 1;
constexpr BossDollType FIRST_BOSS_DOLL = BossDollType::UNCOMMON;

/// The soul tower's key, one of which pays for a floor without a try.
constexpr int64_t SOUL_TOWER_KEY = 20130;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// The player has reached the stage, and has been told of every content that opened on the way, whose popups
/// would stand in front of the screens.
void ReachStage(int64_t stageId) {
    // Flags each row whose stage is at or below the target, so content opening exactly at stageId
    // counts as announced too. Flagging just the wanted content would leave popups of earlier ones
    // waiting.
    for (const vantel::ContentsOpenInfo& earlier : SharedData().contentsOpenInfo) {
        if (earlier.openStageId <= stageId) {
            User().Flags().AddIsShowContentsOpenPopup(static_cast<ContentsOpenType>(earlier.id));
        }
    }
    // The soul and ego dungeons open with the souls and have no row of their own.
    const vantel::ContentsOpenInfo* souls =
        ContentsOpen::GetContentsInfo(static_cast<int>(ContentsOpenType::SOUL));
    // The soul row decides for SOUL_EGO as well; without such a row the flag is left alone and the
    // rest still runs.
    if (souls && souls->openStageId <= stageId) {
        User().Flags().AddIsShowContentsOpenPopup(ContentsOpenType::SOUL_EGO);
    }
    // Sets the stage outright rather than raising it, so a later call with a lower stage moves the
    // player back. The level becomes 500 here whatever it was before.
    User().Stages().SetLastAdventureStageId(stageId);
    User().Character().SetUserLevel(HIGH_LEVEL);
}

/// The player has reached the stage that opens the content, and has been told so.
void Reach(ContentsOpenType content) {
    const vantel::ContentsOpenInfo* row = ContentsOpen::GetContentsInfo(static_cast<int>(content));
    // The enum value doubles as the row id. A content without a row stops the set-up here, before
    // any of the player's state has changed.
    if (!row) {
        throw KeyNotFoundError("The content has no stage that opens it.");
    }
    User().Flags().AddIsShowContentsOpenPopup(content);
    ReachStage(row->openStageId);
}

// Sets exactly the lowest level that opens the orbs, not HIGH_LEVEL, and leaves the stage
// untouched. A ReachStage call after it would replace this level with 500.
void ReachTheOrbsLevel() {
    User().Character().SetUserLevel(SharedData().orbConstData->minLevel);
}

void ClimbOneOrdealFloor() {
    OrdealDungeonRules& ordeal = User().OrdealDungeon();
    // The next floor is worked out from the current progress and then stored as the last one
    // cleared, so repeated calls climb floor by floor. No battle is run.
    ordeal.SetLastOrdealStageId(ordeal.GetNextOrdealStageId(ORDEAL_DIFFICULTY));
}

}  // namespace

void SpendEveryStatPoint() {
    CharacterRules& character = User().Character();
    // Puts all the points into strength. The condition is asked again after each point, so the
    // loop needs no count and does nothing when there are no points to spend.
    while (character.ShouldLevelUpUserStat()) {
        character.LevelUpUserStat(StatType::ADD_STR);
    }
}

void BuyAStatUpgrade() {
    RefusalWorld::Give(GameVariables::StatUpgradeCostId, StatUpgradeRules::GetStatUpgradeCost(0));
    StatUpgradeErrorType error = StatUpgradeErrorType::NONE;
    User().StatUpgrades().AddStatUpgradeValue(StatUpgradeType::ATK_SPEED, error);
}

void OpenMystericPowers() {
    Reach(ContentsOpenType::MYSTERIC_POWER);
}

void OpenSpecialEquipment() {
    Reach(ContentsOpenType::SPECIAL_EQUIPMENT);
}

void OpenTraits() {
    Reach(ContentsOpenType::TRAIT);
}

void OpenAides() {
    Reach(ContentsOpenType::AIDE);
}

void OpenSoldiers() {
    Reach(ContentsOpenType::SOLDIER);
    User().Soldiers().AddSoldier(GameVariables::DefaultSoldierId);
}

void AcquireAMystericPower() {
    OpenMystericPowers();
    MystericPowerRules& powers = User().MystericPowers();
    // The powder is given in the amount the rules ask for this same group, and before the
    // purchase, so the set-up follows the cost if the table changes.
    RefusalWorld::Give(GameVariables::MystericPowderId,
                       powers.GetMystericPowerAcquireCost(FIRST_MYSTERIC_GROUP));
    std::vector<int64_t> raised;
    powers.AcquireMystericPower(FIRST_MYSTERIC_GROUP, raised);
}

void OpenDarkPowers() {
    Reach(ContentsOpenType::DARK_POEWR);
}

void OpenOrdealDungeon() {
    Reach(ContentsOpenType::ORDEAL_DUNGEON);
    User().OrdealDungeon().ResetMonthly();
}

void OpenOrdealBuffs() {
    OpenOrdealDungeon();
    const OrdealDungeonBuffInfoData& first = *TableManager::OrdealDungeonBuffInfoTable().GetValue(1);
    // The first buff row tells how many floors to clear: with an ActivateCondition of 5, clear
    // runs from 0 to 4 and five floors are climbed. Row 1 has to exist, as the pointer is
    // dereferenced directly.
    for (int clear = 0; clear < first.ActivateCondition; ++clear) {
        ClimbOneOrdealFloor();
    }
}

void ClimbOrdealPastTheScrollFloor() {
    OpenOrdealDungeon();
    // Counts by the rules' own accumulated clears instead of a local counter, and stops as soon as
    // they reach initOrdealStageNo. With a threshold of 20 and no clears yet, that is 20 climbs.
    while (User().OrdealDungeon().GetOrdealDungeonAccClearCount() <
           SharedData().gameVariableData->initOrdealStageNo) {
        ClimbOneOrdealFloor();
    }
}

void StartTheOrdealAfreshBelowTheBest() {
    constexpr int FLOORS_CLIMBED = 30;
    OpenOrdealDungeon();
    for (int floor = 0; floor < FLOORS_CLIMBED; ++floor) {
        ClimbOneOrdealFloor();
    }
    // The reset has to follow the climb, since the thirty floors are what the player starts over
    // from.
    User().OrdealDungeon().InitOrdealStageAll(OrdealDungeonResetType::Item);
}

void AcquireADarkPower() {
    OpenDarkPowers();
    // Keep the rows in a named reference: given a temporary container, ranges::min_element returns
    // a dangling placeholder instead of an iterator, and the result is dereferenced below.
    const auto& rows = TableManager::DarkPowerInfoTable().Values();
    // Picks the row with the lowest Order, which need not be the first in the table: Orders of 3,
    // 1, 2 give the second row. The table must not be empty.
    const auto first = std::ranges::min_element(rows, {}, &DarkPowerInfoData::Order);
    User().DarkPowers().AddDarkPower((*first).Id, 0);
}

void GiveBossDoll() {
    BossDollRules& dolls = User().BossDolls();
    const int64_t hearts = BossDollRules::GetBossDollLevelUpMaterialId(FIRST_BOSS_DOLL);
    RefusalWorld::Give(hearts, dolls.GetBossDollLevelUpCost(FIRST_BOSS_DOLL));
    dolls.AddBossDoll(FIRST_BOSS_DOLL);
    RefusalWorld::Give(hearts, 0);
}

void GiveBossDollAtItsTop() {
    GiveBossDoll();
    BossDollRules& dolls = User().BossDolls();
    const int64_t hearts = BossDollRules::GetBossDollLevelUpMaterialId(FIRST_BOSS_DOLL);
    // The cost is asked anew for each level and given just before that level is bought, so the
    // loop holds even when costs differ from level to level.
    while (!dolls.IsBossDollMaxLevel(FIRST_BOSS_DOLL)) {
        RefusalWorld::Give(hearts, dolls.GetBossDollLevelUpCost(FIRST_BOSS_DOLL));
        dolls.LevelUpBossDoll(FIRST_BOSS_DOLL);
    }
    RefusalWorld::Give(hearts, 0);
}

void OpenSkillStones() {
    Reach(ContentsOpenType::SKILL_STONE);
    // Adds one stone of each grade 1 row. FillSkillStoneStorage in the full bag test starts from
    // this and tops the storage up to its maximum.
    for (const auto& [id, row] : TableManager::SkillStoneInfoTable()) {
        if (row.Grade == 1) {
            User().SkillStones().AddSkillStone(id);
        }
    }
}

void OpenBlackMarket() {
    Reach(ContentsOpenType::BLACK_MARKET);
    // The first redraw of a day is free.
    ResetBlackMarketErrorType error{};
    User().BlackMarket().ResetBlackMarket(error);
}

void GiveRunesToInherit() {
    constexpr int FULL_UPGRADE = 30;
    constexpr int INHERIT_GRADE = 5;
    // Adds two copies of the same ring, both at upgrade 30, and returns at the first grade 5 ring
    // found. If the table has none, no rune is added and nothing is reported.
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        if (row.RuneType == RuneType::RING && row.Grade == INHERIT_GRADE) {
            User().Runes().AddRune(id, FULL_UPGRADE);
            User().Runes().AddRune(id, FULL_UPGRADE);
            return;
        }
    }
}

/// The final tower is open with its first floor cleared, today's tickets are spent, and the day's ads remain,
/// which keeps the sweep in reach.
void SpendTheFinalTowerTickets() {
    Reach(ContentsOpenType::FINAL_TOWER);
    User().Offers().SetFinalTowerMaxClearDungeonId(1);
    // Marks the day's tickets as already received, and the count is then set to zero; the zero
    // alone would not record that they had been handed out.
    User().Offers().SetFinalTowerTicketLastReceiveTime(TimeManager::ServerTimeKstNow());
    User().Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 0);
}

void OpenTheFirstRaid() {
    constexpr double EARLIER_BEST = 1e6;
    Reach(ContentsOpenType::BOSS_RAID);
    User().BossRaids().SetBossRaidScore(BossRaidType::RAID_1, EARLIER_BEST, 0);
}

void FillTheFirstClassAbilities() {
    ReachStage(OpeningStage::AWAKENING);
    const int64_t anyStat = TableManager::AbilityStatInfoTable().Values().front().Id;
    // Writes the records directly, with one and the same stat in all six entries.
    // InitAwakeCharacter comes afterwards so that it runs with the map already filled.
    User().Records().abilityMap[PromotionType::RED1] = {{anyStat}, {anyStat}, {anyStat},
                                                        {anyStat}, {anyStat}, {anyStat}};
    User().Awakening().InitAwakeCharacter();
}

void OpenServerArena() {
    constexpr int64_t LAST_TRAINING_MISSION = 36000;
    // Reach changes just the stage, the level and the popup flags, so the training mission has to
    // be moved on separately.
    User().TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
    Reach(ContentsOpenType::SERVER_ARENA);
}

void OpenDollGrowth() {
    // In the order in which they open, so that the last leaves the player furthest.
    for (const ContentsOpenType content : {ContentsOpenType::PHANTOM, ContentsOpenType::MONSTER_RELATIONSHIP,
                                           ContentsOpenType::FOOD, ContentsOpenType::RELIC}) {
        Reach(content);
    }
}

void OpenSpecialRelics() {
    OpenDollGrowth();
    // Comes after the doll growth so that the awakening stage is the one that stands.
    ReachStage(OpeningStage::AWAKENING);
}

void GiveBondCopies() {
    OpenDollGrowth();
    MonsterRelationshipRules& bonds = User().MonsterRelationships();
    const int64_t first = MonsterRelationshipRules::GetMonsterRelationshipId(1, 1);
    // The comparison is <=, so one copy more than the upgrade's material count is added: a count
    // of 5 gives six copies.
    for (int copy = 0; copy <= MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipUpgrade(1);
         ++copy) {
        bonds.AddMonsterRelationshipValue(first);
    }
}

void GiveFoodToCook() {
    OpenDollGrowth();
    const int64_t first = TableManager::FoodInfoTable().Values().front().Id;
    // The amount is looked up for the same food that is added, so it is exactly one material
    // count's worth.
    User().Foods().AddFood(first, FoodRules::GetFoodMaterialCount(first));
}

void OpenOrbs() {
    ReachTheOrbsLevel();
    RefusalWorld::GiveOrb(RefusalWorld::OrbTries::ALL_LEFT);
}

void OpenAlchemy() {
    User().Character().SetUserLevel(SharedData().alchemyConstData->minLevel);
}

void OpenHiddenTemple() {
    ReachStage(SharedData().hiddenTemleConstData->minStageId);
}

void OpenOrbsWithATrySpent() {
    ReachTheOrbsLevel();
    RefusalWorld::GiveOrb(RefusalWorld::OrbTries::ONE_SPENT);
}

void OpenTheDemonTracks() {
    // The last of the three to open.
    Reach(ContentsOpenType::EGO);
}

void OpenTheBeastDemons() {
    Reach(ContentsOpenType::BEAST_DEMON);
}

void GiveACarriage() {
    OpenTheBeastDemons();
    RefusalWorld::GiveCarriage();
}

void GiveABeastDemon() {
    OpenTheBeastDemons();
    RefusalWorld::GiveBeastDemons();
}

void SpendTheSoulTowerTries() {
    Reach(ContentsOpenType::SOUL);
    RefusalWorld::SpendTheSoulTowerTries();
    // A key would pay for a floor even with the tries gone, so the keys are emptied too.
    User().Items().SetItem(SOUL_TOWER_KEY, 0);
}

}  // namespace ember::GrowthSetUps
