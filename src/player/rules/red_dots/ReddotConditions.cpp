/*
 * Answers, for dots whose condition takes more than a call or two, whether the player has
 * something to do right now. Most checks walk a table or a map of the player's records, ask the
 * rules that own the feature about each row or key, and stop at the first yes. The switch in
 * ReddotRules::Evaluate picks the check for a dot, and HasAdventureToDo goes back through
 * ShowReddot, so the dots it gathers obey the player's settings too. Some checks test the content
 * lock themselves through IsOpen, while others leave that to Evaluate.
 */
#include "core/time/TimeManager.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stages/AdventureAccess.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/MissionType.h"
#include "tables/types/SpecialEquipmentType.h"
#include "tables/types/ThemeContentsType.h"

// The conditions of the red dots, and the checks that screens share with them.

namespace ember {
namespace {

constexpr double RESET_ABILITY_DARK_STONES = 1000;
// CanAttend passes over this group, so it does not light the ordinary attendance dot.
constexpr int64_t THANKS_GIVING_ATTENDANCE = 2100;
constexpr int64_t FINAL_TOWER_TICKET_ID = 20250;
// The manufacture dot asks about making this many at once, not about a single piece.
constexpr Decimal MANUFACTURE_COUNT{GameVariables::MaxSummonCount};

// Shared by the acquire, level-up and slot checks: a type left out here could light none of those
// three dots.
constexpr BossDollType BOSS_DOLL_TYPES[] = {BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO,
                                            BossDollType::LEGENDARY};

constexpr ReddotType RAID_DOTS[] = {ReddotType::CAN_START_RAID_1, ReddotType::CAN_START_RAID_2,
                                    ReddotType::CAN_START_RAID_3, ReddotType::CAN_START_RAID_4,
                                    ReddotType::CAN_START_RAID_5, ReddotType::CAN_START_RAID_6};

constexpr int64_t FOOD_BOXES[] = {GameVariables::FoodBoxItemId1, GameVariables::FoodBoxItemId2,
                                  GameVariables::FoodBoxItemId3};

}  // namespace

// A stat at its last level has no next level to pay for, so only the others set the price; with none left
// there is nothing to buy.
bool ReddotRules::CanUpgradeStats() const {
    const StatUpgradeRules& upgrades = state.StatUpgrades();
    // Stays empty until a stat below its last level turns up, which keeps "nothing left to raise"
    // apart from a price of zero.
    std::optional<Decimal> highestCost;
    for (const StatUpgradeInfoData& row : TableManager::StatUpgradeInfoTable().Values()) {
        const auto type = static_cast<StatUpgradeType>(row.Id);
        if (upgrades.IsMaxStatUpgradeValue(type)) {
            continue;
        }
        const Decimal cost = StatUpgradeRules::GetStatUpgradeCost(upgrades.GetStatUpgradeLevel(type));
        // The first price is compared with itself. With open stats at 50, 200 and 120 the result
        // is 200, so the dot waits until the dearest open stat can be paid for, though not all of
        // them together.
        highestCost = std::max(highestCost.value_or(cost), cost);
    }
    return highestCost && state.Items().CheckItemEnough(GameVariables::StatUpgradeCostId, *highestCost);
}

bool ReddotRules::CanResetAbility() const {
    // The stones are counted first, so with fewer than 1000 no appearance is looked at.
    if (!Holds(GameVariables::DarkStoneId, RESET_ABILITY_DARK_STONES)) {
        return false;
    }
    const std::vector<PromotionType> appearances = services.Of<ReddotServices>().SpecialAppearanceTypes();
    return std::ranges::any_of(appearances,
                               [&](PromotionType type) { return state.Abilities().CanResetAbility(type); });
}

bool ReddotRules::HasNewItem() const {
    return std::ranges::any_of(records.itemMap.Values(), &UserItemInfo::IsNewAndHeld);
}

bool ReddotRules::HasNewRune() const {
    return std::ranges::any_of(records.runeMap.Values(), &UserRuneInfo::IsNew);
}

bool ReddotRules::CanAcquireBossDoll() const {
    return std::ranges::any_of(BOSS_DOLL_TYPES,
                               [&](BossDollType type) { return state.BossDolls().CanAddBossDoll(type); });
}

bool ReddotRules::CanLevelUpBossDoll() const {
    return std::ranges::any_of(BOSS_DOLL_TYPES,
                               [&](BossDollType type) { return state.BossDolls().CanLevelUpBossDoll(type); });
}

bool ReddotRules::CanAddCollection() const {
    // The keys are item ids, so an item without an entry in this map is not asked about, even when
    // it is held.
    return std::ranges::any_of(records.maxEquipmentUpgradeValueMap.Keys(), [&](int64_t itemId) {
        return state.Collection().CanRegisterCollection(itemId);
    });
}

bool ReddotRules::HasEndedExchange() const {
    return std::ranges::any_of(records.exchangeItemList, [&](const UserExchangeItemInfo& listing) {
        return state.Exchange().IsExchangeItemEnd(listing);
    });
}

bool ReddotRules::CanAcquireMystericPower() const {
    for (const MystericPowerInfoData& row : TableManager::MystericPowerInfoTable().Values()) {
        // Asked by group, not by row: rows that share a GroupNo repeat the same question, which
        // cannot change the answer.
        if (state.MystericPowers().CanAcquireMystericPower(row.GroupNo)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanAttend() const {
    for (const int64_t groupId : TableManager::CachedAttendanceInfoTable().Keys()) {
        if (groupId != THANKS_GIVING_ATTENDANCE && state.Attendance().CanAttendance(groupId)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanGetSiegeReward() const {
    // Two separate reasons light the dot: all the reward times on record are full, or some reward
    // can be started. One full reward among several is not enough for the first.
    if (IsMaxSiegeRewardAll()) {
        return true;
    }
    for (const SiegeRewardInfoData& row : TableManager::SiegeRewardInfoTable().Values()) {
        if (state.Sieges().CanStartProduceSiegeReward(row.Id)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanComposeDollAll() const {
    const Decimal cost = state.Dolls().GetComposeDollAllCost();
    // A cost of 0 keeps the dot off however much gold is held, so the dot needs both something to
    // pay for and the gold to pay it.
    return cost > Decimal(0) && state.Items().CheckItemEnough(GameVariables::GoldItemId, cost);
}

bool ReddotRules::CanLevelUpDollCollection() const {
    for (const DollInfoData& row : TableManager::DollInfoTable().Values()) {
        if (state.DollCollection().CanLevelUpDollCollectionLevel(row.Id)) {
            return true;
        }
    }
    return false;
}

// Asks about each level from 1 up to the reached one, not just the newest, so a reward left behind
// at an earlier level still counts. A reached level of 0 or less runs no round and gives false.
bool ReddotRules::CanReceiveGachaReward(GachaType type, int reachedLevel) const {
    // A saved level can lie far past the last that has a reward.
    for (int level = 1; level <= std::min(reachedLevel, GameVariables::MaxGachaLevel); ++level) {
        if (state.Summons().CanReceiveGachaLevelUpReward(type, level)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanLevelUpRuneCollection() const {
    for (const RuneInfoData& row : TableManager::RuneInfoTable().Values()) {
        if (state.RuneCollection().CanLevelUpRuneCollectionLevel(row.Id)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::HasBossDollStatPoint() const {
    return std::ranges::any_of(records.bossDollMap.Keys(), [&](BossDollType type) {
        return state.BossDolls().GetRemainBossDollStat(type) >= 1;
    });
}

// Needs a running event, a record of the player and a list of levels; if one is missing the answer
// is false. After that a reward waiting at a reached level lights the dot, or else a possible
// reset of the event.
bool ReddotRules::HasUserEventReward(GameEventType type) const {
    const UserEventRules& events = state.UserEvents();
    const UserEventData* record = records.userEventMap.Find(type);
    const auto* levels = TableManager::CachedEventInfoTable().GetValue(type);
    if (events.IsExpiredGameEvent(type, true) || !record || !levels) {
        return false;
    }

    // The first level above the record ends the check with false, and the reset is then not asked
    // about. With levels at 10, 20 and 30 and a record of 20, the first two are asked for rewards
    // and the third returns false. This relies on the list rising by Value, as a high level placed
    // early would hide the rewards behind it.
    for (const EventInfoData* level : *levels) {
        if (level->Value > record->EventValue || !TableManager::EventInfoTable().GetValue(level->Id)) {
            return false;
        }
        if (events.CanReceiveEventReward(level->Id) || events.CanReceiveAdditionalEventReward(level->Id)) {
            return true;
        }
    }
    // Reached only when the record has passed all the levels and none has a reward left to take.
    // The reason for a refusal is not needed here, so the filled-in error is dropped.
    ResetEventErrorType error{};
    return events.CanResetUserEvent(type, error);
}

bool ReddotRules::CanUpgradeAnySkill() const {
    return std::ranges::any_of(records.skillMap.Keys(),
                               [&](int64_t skillId) { return state.Skills().CanUpgradeSkill(skillId); });
}

bool ReddotRules::CanArouseAnySkill() const {
    return std::ranges::any_of(records.skillMap.Keys(),
                               [&](int64_t skillId) { return state.SkillArousal().CanArouseSkill(skillId); });
}

bool ReddotRules::HasFreeStoreItem(int64_t storeId) const {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeId);
    // An unknown store id gives false. With a limit of 1, a bought count of 0 lights the dot and a
    // count of 1 turns it off. The price is not looked at, so the id has to be that of a free
    // item.
    return row && row->LimitItemCount > state.Store().GetBuyStoreItemCount(storeId);
}

bool ReddotRules::HasAdventureToDo(bool forcedCheck) {
    // A mission lights the button only where the map can mark it, so that the dot always leads somewhere.
    const AdventureAccess access(state);
    for (const UserLevelMissionInfo* mission :
         state.LevelMissions().GetUserLevelMissionDataListWithSorting()) {
        if (access.OpenMissionLand(*mission)) {
            return true;
        }
    }

    for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
        // Other kinds of theme are passed over, so an ordinary stage that can be started does not
        // light the button.
        const bool isBossOrSiege = theme.ThemeContentsType == ThemeContentsType::THEME_BOSS ||
                                   theme.ThemeContentsType == ThemeContentsType::SIEGE;
        const auto* stages = TableManager::CachedStageInfoTable().GetValue(theme.Id);
        // The list is null for a theme without cached stages, so this test has to come before the
        // loop that reads it.
        if (!isBossOrSiege || !state.Stages().IsThemeActivate(theme.Id) || !stages) {
            continue;
        }
        for (const StageInfoData* stage : *stages) {
            if (state.StageStarts().CanStartStage(stage->Id)) {
                return true;
            }
        }
    }

    for (const ReddotType raid : RAID_DOTS) {
        // Asked through ShowReddot rather than CanStartRaid, so a raid dot that the player
        // switched off does not light this button either.
        if (ShowReddot(raid, forcedCheck)) {
            return true;
        }
    }
    // The last source to be tried, and one that counts only for a state that knows the later dots.
    return KnowsLaterReddots() && ShowReddot(ReddotType::CAN_SOULTOWER_ATTACK, forcedCheck);
}

bool ReddotRules::CanManufactureEquipment() const {
    // The index of pieces is otherwise as old as the last stage start.
    state.Manufacture().MakeUpgradeMap();
    for (const ManufactureInfoData& row : TableManager::ManufactureInfoTable().Values()) {
        // Rows that make something other than equipment are skipped before their materials are
        // looked at.
        if (state.Equipment().IsEquipmentItemType(row.Id) &&
            state.Manufacture().CanManufactureItem(row.Id, MANUFACTURE_COUNT)) {
            return true;
        }
    }
    return false;
}

// The number is cast to BossRaidType without a check, so it has to be the value of an enumerator.
// Evaluate passes 1 to 6, each with the lock of the same raid.
bool ReddotRules::CanStartRaid(ContentsLockType lock, int raidNumber) {
    // Not yet played today.
    return IsOpen(lock) &&
           state.BossRaids().GetTodayBossRaidScore(static_cast<BossRaidType>(raidNumber)) == 0;
}

bool ReddotRules::CanLevelUpSkillStoneCollection() const {
    for (const SkillStoneInfoData& row : TableManager::SkillStoneInfoTable().Values()) {
        if (state.SkillStoneCollection().CanLevelUpSkillStoneCollectionLevel(row.Id)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanLevelUpAide() {
    if (!IsOpen(ContentsLockType::AIDE_BTN)) {
        return false;
    }
    // The aides open in table order, so none past the first closed one can be raised.
    for (const AideInfoData& row : TableManager::AideInfoTable().Values()) {
        if (!state.Aides().IsOpenedAide(row.Id)) {
            return false;
        }
        LevelUpAideErrorType error{};
        if (state.Aides().CanLevelUpAide(row.Id, error)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanAttendThanksGivingDay() {
    if (!state.Contents().IsThanksGivingEventTime()) {
        return false;
    }
    const int64_t attendanceId = GameVariables::RoutineEventAttendanceId();
    const UserAttendanceInfo* record = state.Attendance().GetUserAttendanceInfo(attendanceId);
    // One test gives two answers. Without a record it returns true, as no day has been taken yet;
    // with a record it returns false where the state does not count the days. Only a record whose
    // days are counted goes on, so the pointer is not null below.
    if (!record || !CountsThanksGivingDays()) {
        return !record;
    }
    const auto* days = TableManager::CachedAttendanceInfoTable().GetValue(attendanceId);
    // The days already taken must be fewer than the days in the table: with 7 days, a record at 6
    // can still attend and a record at 7 cannot.
    return days && state.Attendance().CanAttendance(attendanceId) &&
           record->AttendanceDay < static_cast<int>(days->size());
}

bool ReddotRules::CanLevelUpSpecialEquipment() {
    if (!IsOpen(ContentsLockType::SPECIAL_EQUIPMENT_PANEL)) {
        return false;
    }
    for (const SpecialEquipmentType type : EnumValues<SpecialEquipmentType>()) {
        const auto* pieces = TableManager::CachedSpecialEquipmentInfoTable().GetValue(type);
        const UserSpecialEquipmentInfoData* record = records.specialEquipmentMap.Find(type);
        // A type without pieces in the table or without a record is passed over, and the other
        // types are still asked.
        if (!pieces || !record) {
            continue;
        }
        // The order counts from 1 and the list from 0, so order 1 is piece 0. An order of 0 gives
        // -1, and the range test turns it away before it can index the list.
        const int index = record->CurEquipmentOrder - 1;
        if (index < 0 || index >= static_cast<int>(pieces->size())) {
            return false;
        }
        CanUpgradeSpecialEquipmentErrorType error{};
        if (state.SpecialEquipment().CanUpgradeSpecialEquipment((*pieces)[index]->Id, error)) {
            return true;
        }
    }
    return false;
}

bool ReddotRules::CanGachaSoulStone() {
    if (!IsOpen(ContentsLockType::SOLDIER)) {
        return false;
    }
    return std::ranges::any_of(records.soldierInfoMap.Values(), [&](const UserSoldierInfoData& soldier) {
        // An entry with Id 0 stands for no soldier here and is not passed on to the soul stone
        // rules.
        return soldier.Id != 0 && state.SoulStones().NeedGachaSoulstone(soldier.Id);
    });
}

bool ReddotRules::CanGachaFood() {
    // The second lock question is put only where AsksFoodSwitch says so; elsewhere the first lock
    // alone decides.
    if (!IsOpen(ContentsLockType::FOOD) ||
        (AsksFoodSwitch() && state.Contents().IsLockedContents(ContentsLockType::FOOD, false))) {
        return false;
    }
    // One kind of box has to reach the count by itself, as boxes of different kinds are not added
    // up.
    return std::ranges::any_of(
        FOOD_BOXES, [&](int64_t boxId) { return Holds(boxId, GameVariables::ReddotFoodBoxCount); });
}

bool ReddotRules::CanDonateToGuildRaid() {
    const ReddotServices& models = services.Of<ReddotServices>();
    // Until the donation is marked as seen, a guild and an open lock are enough. Once it is
    // marked, the dot comes back only while IsGuildRaidRedDot asks for it.
    return models.HasGuild() && IsOpen(ContentsLockType::GUILD) &&
           (!IsGuildDonationReddot() || models.IsGuildRaidRedDot());
}

bool ReddotRules::CanUpgradeBossDollSlot() const {
    // Every type is asked, as the check refreshes what the slot screen shows.
    bool canUpgrade = false;
    for (const BossDollType type : BOSS_DOLL_TYPES) {
        // The call has to stand to the left of the ||. The other way round, the first yes would
        // cut off the calls for the types after it.
        canUpgrade = state.BossDollEquipment().CanUseBossDollSlotUpgrade(type, false) || canUpgrade;
    }
    // The saved flag only hides the dot; the loop above has already run by then, whatever the flag
    // says.
    return canUpgrade && !records.userEtcInfo.BossDollSlotUpgradeUIRedDotFlag;
}

bool ReddotRules::CanEnterFinalTower() {
    if (!IsOpen(ContentsLockType::FINAL_TOWER)) {
        return false;
    }
    // A ticket in hand settles it, so the daily charge matters only to a player who has none.
    if (Holds(FINAL_TOWER_TICKET_ID, 1)) {
        return true;
    }
    // Only the dates are compared, not the hours between: a charge taken at 23:50 no longer counts
    // as today's at 00:10. The stored time is used as it reads, against the server's date in KST.
    const bool isChargedToday =
        GetFinalTowerTicketLastReceiveTime().Date() == services.ServerTimeKstNow().Date();
    const int chargeCount = SharedData().finalTowerConstData->chargeTicketCount;
    // No ticket is held by this point, so a charge count of 1 or more passes the second test and
    // the date decides.
    return !isChargedToday && !Holds(FINAL_TOWER_TICKET_ID, chargeCount);
}

bool ReddotRules::HasNewAppearance() const {
    return !records.newAppearanceList.empty() || services.Of<ReddotServices>().CanUpgradeSpecialAppearance();
}

// Checks that screens share

bool ReddotRules::IsMaxSiegeRewardAll() const {
    const auto& rewardTimes = records.siegeInfo.RewardTimeMap;
    // On an empty map all_of is true, so without the first test a player with no reward times
    // would count as having them all full.
    return !rewardTimes.empty() && std::ranges::all_of(rewardTimes.Keys(), [&](int64_t id) {
        return state.Sieges().IsMaxSiegeRewardTime(id);
    });
}

bool ReddotRules::GetIsDailyBattleFieldReddot() const {
    // True turns the battlefield dot off, as Evaluate asks for the opposite of this flag.
    return records.userSubDataInfo.IsDailyBattleFieldReddot;
}

// A missing time and one that cannot be read both give the earliest date. That is never today's
// date, so CanEnterFinalTower then takes the charge as still to come.
DateTime ReddotRules::GetFinalTowerTicketLastReceiveTime() const {
    const std::optional<std::string>& text = records.userEtcInfo.FinalTowerTicketLastReceiveTime;
    if (!text) {
        return DateTime::MinValue();
    }
    return DateTime::TryParse(*text).value_or(DateTime::MinValue());
}

}  // namespace ember
