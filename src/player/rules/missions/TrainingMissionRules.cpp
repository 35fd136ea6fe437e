/*
 * Moves the player through the chain of training missions, one current mission at a time, held in
 * records.curTrainingMission and valid only while records.hasTrainingMission is set.
 * AddTrainingMissionValue raises its progress, ReceiveTrainingMissionReward pays it and marks it
 * DONE, and MoveToNextTrainingMission then picks the next number from the shared order list. The
 * new mission starts with the progress that the player's state already earns, so a goal met
 * earlier can be claimed at once. Reaching the COMPLETE row ends the chain: it stamps the
 * completion time and tells the quest rules.
 */
#include "player/rules/missions/TrainingMissionRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/TimeSpan.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using enum TrainingMissionType;

// Stands in for the target when there is no mission or no row, so that comparing progress with it
// does not report a finished mission.
constexpr int64_t NO_TARGET = std::numeric_limits<int64_t>::max();
constexpr int FIRST_MISSION_NO = 1;
constexpr int64_t FIRST_KILL_MISSION_ID = 1000;
constexpr int FIRST_KILL_INFLOW_INDEX = 20;
constexpr const char* FIRST_KILL_INFLOW_TAG = "kill_monster_first";
constexpr const char* TRAINING_PROPERTY = "user_status_1";
constexpr double PRICE_OF_UNKNOWN_REWARD = 1000;
constexpr size_t RUNE_SLOT_COUNT = 7;
// Compared with PromotionNo of the promotion's row, not with the promotion id that the character
// holds.
constexpr int SECOND_PROMOTION_NO = 2;

const TrainingMissionInfoData* RowOf(int64_t id) {
    return TableManager::TrainingMissionInfoTable().GetValue(id);
}

// The table is keyed by id while the order list holds mission numbers, hence the scan. The first
// row with the number wins; null when there is none.
const TrainingMissionInfoData* RowOfMissionNo(int missionNo) {
    for (const TrainingMissionInfoData& row : TableManager::TrainingMissionInfoTable().Values()) {
        if (row.MissionNo == missionNo) {
            return &row;
        }
    }
    return nullptr;
}

bool IsAdventureStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    return rows && rows->ContentsType() == ThemeContentsType::ADVENTURE;
}

// The slot must be 0, 1 or 2, as the index into the three columns is not checked. The same holds
// for RewardUpgradeOf.
TrainingReward RewardOf(const TrainingMissionInfoData& row, size_t slot) {
    const int64_t ids[] = {row.RewardId1, row.RewardId2, row.RewardId3};
    const double counts[] = {row.RewardValue1, row.RewardValue2, row.RewardValue3};
    return {ids[slot], Decimal(counts[slot])};
}

int RewardUpgradeOf(const TrainingMissionInfoData& row, size_t slot) {
    const int upgrades[] = {row.RewardSubValue1, row.RewardSubValue2, row.RewardSubValue3};
    return upgrades[slot];
}

}  // namespace

TrainingMissionRules& PlayerState::TrainingMissions() {
    return Rule<TrainingMissionRules>();
}

const UserMissionInfo* TrainingMissionRules::GetTrainingMission() const {
    return records.hasTrainingMission ? &records.curTrainingMission : nullptr;
}

// Null both without a current mission and when its id has no row. A row that is not null therefore
// proves that GetTrainingMission is not null either, which CanReceiveTrainingMissionReward relies
// on.
const TrainingMissionInfoData* TrainingMissionRules::GetTrainingMissionRow() const {
    const UserMissionInfo* mission = GetTrainingMission();
    return mission ? RowOf(mission->MissionId) : nullptr;
}

int64_t TrainingMissionRules::GetTrainingMissionValue() const {
    const UserMissionInfo* mission = GetTrainingMission();
    return mission ? mission->MissionValue : 0;
}

int64_t TrainingMissionRules::GetTrainingMissionMaxValue() const {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    return row ? row->MissionValue : NO_TARGET;
}

// False as well when the current mission has no row, so callers that must tell the two apart test
// the row themselves.
bool TrainingMissionRules::IsLastTrainingMission() const {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    return row && row->MissionType == COMPLETE;
}

void TrainingMissionRules::AddTrainingMissionValue(TrainingMissionType type, int64_t subMissionValue,
                                                   int64_t addValue) {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    if (!row || row->MissionType != type) {
        return;
    }

    UserMissionInfo& mission = records.curTrainingMission;
    auto& analytics = services.Of<AnalyticsServices>();
    // Has to come before the progress is raised, because it is the value still being 0 that lets
    // this entry be logged.
    if (mission.MissionId == FIRST_KILL_MISSION_ID && mission.MissionValue == 0) {
        analytics.LogUserInflow(FIRST_KILL_INFLOW_INDEX, FIRST_KILL_INFLOW_TAG);
    }

    // An exact match adds, and progress may pass the target, as claiming tests for at least the
    // target. A later stage sets the full target instead: with a goal of stage 120, arriving at
    // 125 completes it whatever addValue is. The adventure test keeps a stage of other contents
    // with a higher id from counting.
    if (subMissionValue == row->MissionSubValue) {
        analytics.RefreshUserPropertyStringValueByKey(TRAINING_PROPERTY);
        mission.MissionValue += addValue;
    } else if (type == ARRIVE_STAGE && IsAdventureStage(subMissionValue) &&
               subMissionValue >= row->MissionSubValue) {
        // Reaching a later stage of the adventure fulfils the goal as well.
        analytics.RefreshUserPropertyStringValueByKey(TRAINING_PROPERTY);
        mission.MissionValue = row->MissionValue;
    } else {
        // Nothing changed, so neither the event nor the save is wanted.
        return;
    }

    services.Raise(UIEventType::UPDATE_TRAINING_MISSION, UpdateTrainingMissionEventData{.ResetUI = false});
    services.Save(LocalSaveDataType::MISSION);
}

void TrainingMissionRules::MoveToNextTrainingMission() {
    if (IsLastTrainingMission()) {
        return;
    }

    const std::optional<int> missionNo = NextMissionNo();
    const TrainingMissionInfoData* next = missionNo ? RowOfMissionNo(*missionNo) : nullptr;
    // A row with id 0 is treated like a missing one. The current mission then stays as it is, paid
    // or not, and MoveOnFromPaidMission can try again later.
    if (!next || next->Id == 0) {
        ReportBrokenChain();
        return;
    }
    SetTrainingMission(next->Id, StartingValueOf(*next));
}

// Gives the mission number that follows the current one, or nothing when the current row is
// missing or the result is 0. With an order of 1, 2, 5, 9: no mission gives 1, mission 2 gives 5,
// the unlisted 6 gives 9, and 12 gives TutorialCompleteMissionID.
std::optional<int> TrainingMissionRules::NextMissionNo() const {
    if (!GetTrainingMission()) {
        return FIRST_MISSION_NO;
    }
    const TrainingMissionInfoData* current = GetTrainingMissionRow();
    if (!current) {
        return std::nullopt;
    }

    const std::vector<int>& orders = SharedData().tutorialOrder->tutorialOrders;
    const int currentNo = current->MissionNo;
    int next = 0;
    if (const auto hit = std::ranges::find(orders, currentNo); hit != orders.end()) {
        // The last entry is followed by itself, which would restart the same mission;
        // SetTrainingMission keeps its DONE mark in that case.
        next = hit + 1 == orders.end() ? *hit : *(hit + 1);
    }
    // Reached when the current number is not listed, or when the entry found is 0. The search
    // takes the first larger number in list order, which need not be the smallest: from 3, an
    // order of 1, 8, 5 gives 8.
    if (next == 0) {
        const auto later = std::ranges::find_if(orders, [&](int missionNo) { return missionNo > currentNo; });
        next = later == orders.end() ? GameVariables::TutorialCompleteMissionID : *later;
    }
    return next == 0 ? std::nullopt : std::optional(next);
}

// Logs that moving to the next training mission went wrong, with the current id, or with an empty
// one when there is no mission. No state is changed.
void TrainingMissionRules::ReportBrokenChain() const {
    const UserMissionInfo* mission = GetTrainingMission();
    const std::string id = mission ? std::to_string(mission->MissionId) : "";
    DebugWrapper::LogError("다음 훈련미션으로 넘어가는 도중 무엇인가 잘못되었음. 현재 id : " + id);
}

// Level and stat goals count in absolute values, so they start from what the player has: at level
// 12, a goal of 15 needs 3 more. Other goals start either at the full target or at 0.
int64_t TrainingMissionRules::StartingValueOf(const TrainingMissionInfoData& row) {
    switch (row.MissionType) {
        case LEVEL_UP:
            return state.Character().GetUserLevel();
        case STAT_AGI_LEVEL:
            return GetUserStat(GameVariables::TrainingMissionAgiLevelStatType);
        default:
            return IsMetAlready(row) ? row.MissionValue : 0;
    }
}

/// Looking at a class's abilities makes its empty slots: only a slot that holds a stat was rolled.
bool TrainingMissionRules::HasRolledAbility() const {
    const auto isRolled = [](const UserAbilityStatInfo& slot) { return slot.StatId != 0; };
    return std::ranges::any_of(
        records.abilityMap, [&](const auto& entry) { return std::ranges::any_of(entry.second, isRolled); });
}

/// The checks read the state while the mission being left is still current.
bool TrainingMissionRules::IsMetAlready(const TrainingMissionInfoData& row) {
    const int64_t sub = row.MissionSubValue;
    switch (row.MissionType) {
        case ACQUIRE_ABILITY:
            return HasRolledAbility();
        case EQUIP_ITEM:
            // The map holds the keys of the worn pieces, while the goal names an item id, so each
            // key is resolved to its piece first. A key without a piece does not match.
            return std::ranges::any_of(records.equippedEquipmentMap, [&](const auto& slot) {
                const UserEquipmentInfo* piece = state.Equipment().GetEquipment(slot.second);
                return piece && piece->ItemId == sub;
            });
        case UPGRADE_ITEM_ALL_PLUS_4:
            // Asks the equipment rules with a flag; the method of the same name in this class
            // takes an upgrade level instead.
            return state.Equipment().CheckEquipmentUpgradeAllQuest(false);
        case EQUIP_ITEM_PLUS_4:
            return state.Equipment().CheckEquipmentUpgradeQuest(false);
        case EQUIP_SKILL:
            return state.Skills().IsEquippedSkill(sub);
        case EQUIP_SKILL_ALL:
            // False skips the test of the current mission's type, since that is still the mission
            // being left. The check may add 1 to that mission's progress, which does no harm here
            // because SetTrainingMission replaces the record right after.
            return CheckEquipSkillAllQuest(false);
        case SUMMON_DOLL:
            return records.equippedDollId >= 1;
        case EQUIP_RUNE:
            return std::ranges::any_of(records.equippedRuneMap,
                                       [](const auto& slot) { return slot.second >= 1; });
        case ENCHANT_RUNE_ALL_PLUS:
            return CheckUpgradeRuneAllPlusQuest(false, GameVariables::TutorialRuneUpgradeAllPlusValue);
        // Looks at the first siege theme alone; the test for an empty list must come first, as
        // front() needs an element.
        case CLEAR_SIEGE: {
            const auto sieges = CommonGame::ThemesOfType(ThemeContentsType::SIEGE);
            return !sieges.empty() && state.Sieges().IsClearSiege(sieges.front()->Id);
        }
        case CLEAR_PROMOTION: {
            const int64_t promotion = state.Character().GetPromotion();
            const PromotionInfoData* rank = TableManager::PromotionInfoTable().GetValue(promotion);
            return promotion >= 1 && rank && rank->PromotionNo >= SECOND_PROMOTION_NO;
        }
        // A clear counts only while its remaining time runs, so one whose time has run out must be
        // done again.
        case CLEAR_THEME_BOSS:
            return std::ranges::any_of(
                CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS), [&](const auto* theme) {
                    return std::ranges::any_of(
                        CommonGame::StagesOfTheme(theme->Id), [&](const StageInfoData* stage) {
                            return state.Stages().IsClearStage(stage->Id) &&
                                   state.Stages().GetThemeBossRemainTime(stage->Id) > 0;
                        });
                });
        case ARRIVE_STAGE:
            return records.userStageInfo.LastAdventureStageId >= sub;
        case USE_EXCHANGE:
            return !records.exchangeItemList.empty();
        case ADD_BOSS_DOLL:
            return !records.bossDollMap.empty();
        case USER_PASSIVE:
            return !records.darkPowerMap.empty();
        case START_PRODUCE_SIEGE_ITEM:
            return std::ranges::any_of(TableManager::SiegeRewardInfoTable().Values(),
                                       [&](const SiegeRewardInfoData& reward) {
                                           return state.Sieges().IsActivatedSiegeReward(reward.Id);
                                       });
        // Goals without a check here start at 0, even if the player did the same thing before.
        default:
            return false;
    }
}

void TrainingMissionRules::SetTrainingMission(int64_t id, int64_t value) {
    // A mission that the chain gives again is not paid again.
    const UserMissionInfo* current = GetTrainingMission();
    // Must be worked out before the assignment below: current points at the very record that is
    // overwritten, and would then show the new id and state.
    const bool isPaid =
        current && current->MissionId == id && current->MissionState == MissionStateType::DONE;

    records.curTrainingMission = {.MissionId = id, .MissionValue = value};
    records.curTrainingMission.MissionState = isPaid ? MissionStateType::DONE : MissionStateType::ACTIVE;
    records.hasTrainingMission = true;

    // OnTrainingEnded only sets a flag; the quest itself is picked when RefreshQuestAfterTraining
    // runs. The stamped time starts the day that GetRemainTutorialAddRewardTime counts down.
    if (const TrainingMissionInfoData* row = RowOf(id); row && row->MissionType == COMPLETE) {
        SetTutorialCompleteTime(services.ServerTimeTick());
        state.Quests().OnTrainingEnded();
    }
    services.Raise(UIEventType::UPDATE_TRAINING_MISSION, UpdateTrainingMissionEventData{.ResetUI = true});
    services.Save(LocalSaveDataType::MISSION);
}

// A mission is left marked DONE when the chain found no successor or gave the same mission again.
// This retries the move without paying, and leaves an unpaid mission alone.
void TrainingMissionRules::MoveOnFromPaidMission() {
    const UserMissionInfo* mission = GetTrainingMission();
    if (mission && mission->MissionState == MissionStateType::DONE) {
        MoveToNextTrainingMission();
    }
}

// The COMPLETE mission is the end marker and pays nothing here, whatever its progress.
bool TrainingMissionRules::CanReceiveTrainingMissionReward() const {
    const UserMissionInfo* mission = GetTrainingMission();
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    return row && !IsLastTrainingMission() && mission->MissionState != MissionStateType::DONE &&
           mission->MissionValue >= row->MissionValue;
}

bool TrainingMissionRules::ReceiveTrainingMissionReward(Rewards& rewards, int& missionId) {
    rewards = {};
    const UserMissionInfo* mission = GetTrainingMission();
    // Taken before the chain moves on, and filled in even when the claim is refused, in which case
    // the rewards stay empty.
    missionId = mission ? static_cast<int>(mission->MissionId) : 0;
    if (!CanReceiveTrainingMissionReward()) {
        return false;
    }

    const TrainingMissionInfoData& row = *GetTrainingMissionRow();
    for (size_t slot = 0; slot < PaidRewardSlots(); ++slot) {
        rewards[slot] = RewardOf(row, slot);
        GrantReward(row, slot, rewards[slot]);
    }
    // What of it the server counts, it counts from the same row.
    services.Of<ItemServices>().ReportGrant(vantel::CurrencyGrantSource::TrainingMission, row.Id);

    // Marked paid first: where the chain cannot move on, the mission stays, and must not pay again.
    records.curTrainingMission.MissionState = MissionStateType::DONE;
    MoveToNextTrainingMission();
    // Needed even though SetTrainingMission saves: when no next mission is found, the move returns
    // without saving, and the DONE mark would not be stored.
    services.Save(LocalSaveDataType::MISSION);
    return true;
}

// Pays one slot by the kind of its item: equipment and runes are added one by one, so a count of 3
// makes three calls, and anything else goes in as one count. An id of 0 or less is an empty slot.
void TrainingMissionRules::GrantReward(const TrainingMissionInfoData& row, size_t slot,
                                       const TrainingReward& reward) {
    if (reward.id <= 0) {
        return;
    }
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(reward.id);
    const int upgrade = RewardUpgradeOf(row, slot);
    if (item && IsEquipmentItemType(item->Type)) {
        // In one-piece mode the row's count and upgrade are both ignored for the grant: a single
        // piece is added at upgrade 0, while the reward handed back to the caller keeps the row's
        // count.
        const Decimal pieces = GrantsEquipmentAsOnePiece() ? Decimal(1) : reward.count;
        const int pieceUpgrade = GrantsEquipmentAsOnePiece() ? 0 : upgrade;
        for (Decimal added = 0; added < pieces; ++added) {
            state.Equipment().AddEquipment(reward.id, pieceUpgrade, LogSourceType::training_mission, true);
        }
    } else if (item && IsRuneItemType(reward.id)) {
        for (Decimal added = 0; added < reward.count; ++added) {
            // The rune is named by the item's LinkId, not by the reward id, which is that of the
            // item.
            state.Runes().AddRune(item->LinkId, upgrade);
        }
    } else {
        state.Items().AddItemCount(reward.id, reward.count, LogSourceType::training_mission);
    }
}

void TrainingMissionRules::SetTutorialCompleteTime(int64_t ticks) {
    records.tutorialCompleteTime = ticks;
    services.Raise(UIEventType::UPDATE_EVENT_ALARM);
    services.Save(LocalSaveDataType::MISSION);
}

int64_t TrainingMissionRules::GetTutorialCompleteTime() const {
    return records.tutorialCompleteTime;
}

// Ticks left of the day after completion: 5 hours after it, 19 hours are left, and after 30 hours
// the result is 0. A saved time below 1 means that the training was not completed.
int64_t TrainingMissionRules::GetRemainTutorialAddRewardTime() const {
    if (records.tutorialCompleteTime < 1) {
        return 0;
    }
    // Counted from the time since completion, so that a completion saved in the future leaves the day
    // and no more.
    const int64_t sinceDone = std::max<int64_t>(services.ServerTimeTick() - records.tutorialCompleteTime, 0);
    return std::max<int64_t>(TimeSpan::TICKS_PER_DAY - sinceDone, 0);
}

bool TrainingMissionRules::CanReceiveTrainingMissionAddReward(int64_t storeId) const {
    if (!GetTrainingMissionRow() || !IsLastTrainingMission()) {
        return false;
    }
    const StoreInfoData* store = TableManager::StoreInfoTable().GetValue(storeId);
    // A store id without a row is priced at PRICE_OF_UNKNOWN_REWARD rather than at nothing, so it
    // does not pass as free.
    const Decimal price(store ? store->PaidItemCount : PRICE_OF_UNKNOWN_REWARD);
    return state.Items().CheckItemEnough(GameVariables::GemItemId, price);
}

// Open means that nothing has been counted yet. Checks that add 1 on success use this to avoid
// counting the same goal again.
bool TrainingMissionRules::IsCurrentGoalOpen(TrainingMissionType type) const {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    return row && row->MissionType == type && GetTrainingMissionValue() <= 0;
}

// Passes when at least one saved tab has a skill in each opened slot. With checkMissionType it
// also demands that the current mission is this goal and still uncounted.
bool TrainingMissionRules::CheckEquipSkillAllQuest(bool checkMissionType) {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    if (!row || IsLastTrainingMission() || (checkMissionType && !IsCurrentGoalOpen(EQUIP_SKILL_ALL))) {
        return false;
    }

    const int lastSlot = state.Skills().GetOpenedSkillSlotIndex();
    const auto isFilled = [&](const std::vector<UserEquippedSkillInfo>& slots) {
        // The opened index is inclusive: 3 covers slots 0 to 3. A tab with fewer slots is judged
        // by those it has.
        for (int index = 0; index <= lastSlot && index < static_cast<int>(slots.size()); ++index) {
            if (slots[index].SkillId == 0) {
                return false;
            }
        }
        return true;
    };
    for (const auto& [tab, slots] : records.savedEquippedSkillMap) {
        if (isFilled(slots)) {
            // Sub value 0 is passed, so progress rises only if the current mission's own sub value
            // is 0; the return value reports the check, not the progress.
            AddTrainingMissionValue(row->MissionType, 0, 1);
            return true;
        }
    }
    return false;
}

bool TrainingMissionRules::CheckUpgradeRuneAllPlusQuest(bool checkMissionType, int upgradeValue) {
    const TrainingMissionInfoData* row = GetTrainingMissionRow();
    // The size test comes first because all_of would be true for an empty map. Seven entries are
    // not enough by themselves: each key must also find a rune at the goal upgrade or above.
    if (records.equippedRuneMap.size() < RUNE_SLOT_COUNT || !row || IsLastTrainingMission() ||
        (checkMissionType && !IsCurrentGoalOpen(ENCHANT_RUNE_ALL_PLUS))) {
        return false;
    }

    const int goal = RuneGoalUpgrade(upgradeValue);
    const bool allUpgraded = std::ranges::all_of(records.equippedRuneMap, [&](const auto& slot) {
        const UserRuneInfo* rune = records.runeMap.Find(slot.second);
        return rune && rune->Upgrade >= goal;
    });
    if (!allUpgraded) {
        return false;
    }
    AddTrainingMissionValue(row->MissionType, 0, 1);
    return true;
}

// True when each slot from WEAPON to CHAKRAM holds a piece of at least pUpgrade: for 4, a single
// piece at 3 or one empty slot fails it. The loop walks the enum's numbers, so a type inserted
// between the two becomes required as well.
bool TrainingMissionRules::CheckEquipmentUpgradeAllQuest(int pUpgrade) const {
    for (int slot = static_cast<int>(ItemType::WEAPON); slot <= static_cast<int>(ItemType::CHAKRAM); ++slot) {
        const int64_t* key = records.equippedEquipmentMap.Find(static_cast<ItemType>(slot));
        const UserEquipmentInfo* piece = key ? state.Equipment().GetEquipment(*key) : nullptr;
        if (!piece || piece->Upgrade < pUpgrade) {
            return false;
        }
    }
    return true;
}

// Covers these four stats; another type gives 0, and a stat mission set to it would start from 0.
int TrainingMissionRules::GetUserStat(StatType type) const {
    const UserStatInfo& stats = records.userStatInfo;
    switch (type) {
        case StatType::ADD_STR:
            return stats.UserStr;
        case StatType::ADD_DEX:
            return stats.UserDex;
        case StatType::ADD_AGI:
            return stats.UserAgi;
        case StatType::ADD_LUK:
            return stats.UserLuk;
        default:
            return 0;
    }
}

bool TrainingMissionRules::IsRuneItemType(int64_t itemId) const {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    return item && item->LinkType == ItemLinkType::RUNE;
}

}  // namespace ember
