/*
 * Runs the quest cycle on records.questInfo: progress comes in through AddQuest, and
 * ReceiveQuestReward pays a reached target and then calls RefreshQuest for the next quest.
 * RefreshQuest marks the quest being left as used, filters the table by level and by what the
 * player can do now, and hands the chosen row to StartQuest, which writes target and reward into
 * the record. Claims are judged against those stored numbers, so a later level-up does not move
 * them.
 */
#include "player/rules/missions/QuestRules.h"

#include <algorithm>
#include <limits>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr int REWARD_LEVEL_STEP = 5;

const QuestInfoData* RowOf(int64_t questId) {
    return TableManager::QuestInfoTable().GetValue(questId);
}

// A quest's id is the number of its QuestType, so renumbering the enum would break the match with
// saved ids.
bool IsQuest(int64_t questId, QuestType type) {
    return questId == static_cast<int64_t>(type);
}

}  // namespace

QuestRules& PlayerState::Quests() {
    return Rule<QuestRules>();
}

void QuestRules::AddQuest(QuestType type, int addValue) {
    if (!IsQuest(records.questInfo.CurQuestId, type)) {
        return;
    }
    // Added wide: a saved progress may stand at the top of its count.
    const int64_t value = int64_t{records.questInfo.CurQuestValue} + addValue;
    // Clamped before narrowing: 2147483640 saved plus 10 is stored as 2147483647 instead of
    // turning negative.
    records.questInfo.CurQuestValue = static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    services.Raise(UIEventType::UPDATE_QUEST);
    services.Save(LocalSaveDataType::MISSION);
}

int QuestRules::GetQuestMaxValue() const {
    const QuestInfoData* row = RowOf(records.questInfo.CurQuestId);
    if (!row) {
        return 0;
    }
    // The test also keeps an interval of 0 out of the division, which drops its remainder: Value
    // 20, interval 10 and 3 per interval give 20 + 5 * 3 = 35 at level 57.
    if (row->AddValuePerLevelInterval >= 1 && row->LevelInterval >= 1) {
        const int64_t added =
            int64_t{state.Character().GetUserLevel() / row->LevelInterval} * row->AddValuePerLevelInterval;
        return static_cast<int>(std::min<int64_t>(row->Value + added, std::numeric_limits<int>::max()));
    }
    return row->Value;
}

void QuestRules::RefreshQuest() {
    UserQuestInfo& quest = records.questInfo;
    if (quest.CurQuestId > 0) {
        quest.UsedQuestSet.Add(quest.CurQuestId);
    }

    std::vector<int64_t> available = AvailableQuestIds();
    if (available.empty()) {
        // Every quest has been done: a new cycle.
        quest.CurQuestId = 0;
        quest.UsedQuestSet.Clear();
        available = AvailableQuestIds();
    }
    // Nothing is open even in a new cycle: the id stays 0, so no reward can be claimed, and
    // RefreshQuestAfterTraining will try again.
    if (available.empty()) {
        services.Save(LocalSaveDataType::MISSION);
        return;
    }

    // The id must be set before StartQuest, because GetQuestMaxValue looks up the row of the
    // current quest.
    quest.CurQuestId = *std::ranges::min_element(available);
    if (const QuestInfoData* row = RowOf(quest.CurQuestId)) {
        StartQuest(*row);
    }
    services.Save(LocalSaveDataType::MISSION);
}

void QuestRules::RefreshQuestAfterTraining() {
    if (!state.TrainingMissions().IsLastTrainingMission()) {
        return;
    }
    if (isTrainingJustEnded || records.questInfo.CurQuestId == 0) {
        isTrainingJustEnded = false;
        RefreshQuest();
    }
}

std::vector<int64_t> QuestRules::AvailableQuestIds() {
    const int userLevel = state.Character().GetUserLevel();
    std::vector<int64_t> ids;
    for (const QuestInfoData& row : TableManager::QuestInfoTable().Values()) {
        if (row.ActivateLevel <= userLevel && IsAvailable(row.Id, userLevel)) {
            ids.push_back(row.Id);
        }
    }
    return ids;
}

bool QuestRules::IsAvailable(int64_t questId, int userLevel) {
    if (records.questInfo.UsedQuestSet.Contains(questId)) {
        return false;
    }
    // Goals that cannot be reached now are left out, since a picked quest normally stays until it
    // is claimed.
    if (IsQuest(questId, QuestType::LEVEL_UP)) {
        return userLevel < GameVariables::MaxUserLevel();
    }
    if (IsQuest(questId, QuestType::CLEAR_THEME_BOSS)) {
        return CanFightAnyThemeBoss();
    }
    return true;
}

bool QuestRules::CanFightAnyThemeBoss() {
    StageRules& stages = state.Stages();
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS)) {
        for (const StageInfoData* stage : CommonGame::StagesOfTheme(theme->Id)) {
            const bool isOpen = stages.GetLastThemeBossClearTime(stage->Id) != 0 ||
                                state.StageStarts().CanStartStage(stage->Id);
            if (isOpen && stages.GetThemeBossRemainTime(stage->Id) == 0) {
                return true;
            }
        }
    }
    return false;
}

void QuestRules::StartQuest(const QuestInfoData& row) {
    UserQuestInfo& quest = records.questInfo;
    const int userLevel = state.Character().GetUserLevel();
    // Whole steps of five levels count: at level 23, a base of 100 and 10 per step give 100 + 10 *
    // 4 = 140, before the cap.
    const Decimal reward =
        Decimal(row.BaseRewardCount) + Decimal(row.AddRewardCountPerLevel5) * (userLevel / REWARD_LEVEL_STEP);
    quest.CurQuestValue = 0;
    quest.MaxQuestValue = GetQuestMaxValue();
    quest.RewardItemCount = std::min(reward, GameVariables::MaxQuestRewardValue);
}

// Replaces the current quest without marking it as used, so that one can come again in this cycle.
// Level and availability are not checked.
void QuestRules::SetQuest(QuestType questType) {
    const QuestInfoData* row = RowOf(static_cast<int64_t>(questType));
    if (!row) {
        return;
    }
    records.questInfo.CurQuestId = row->Id;
    StartQuest(*row);
    services.Save(LocalSaveDataType::MISSION);
}

int64_t QuestRules::GetCurQuestId() const {
    return records.questInfo.CurQuestId;
}

int QuestRules::GetCurQuestValue() const {
    return records.questInfo.CurQuestValue;
}

int QuestRules::GetCurMaxQuestValue() const {
    return records.questInfo.MaxQuestValue;
}

Decimal QuestRules::GetMaxQuestRewardValue() const {
    return records.questInfo.RewardItemCount;
}

// Without the id test, a record with no quest would pass as 0 progress against a target of 0.
bool QuestRules::CanReceiveQuestReward() const {
    const UserQuestInfo& quest = records.questInfo;
    return quest.CurQuestId != 0 && quest.CurQuestValue >= quest.MaxQuestValue;
}

bool QuestRules::ReceiveQuestReward(bool& isOverachievement, int64_t& rewardId, Decimal& receivedReward) {
    isOverachievement = false;
    rewardId = 0;
    receivedReward = 0;
    const QuestInfoData* row = RowOf(records.questInfo.CurQuestId);
    if (!CanReceiveQuestReward() || !row) {
        return false;
    }

    const UserQuestInfo& quest = records.questInfo;
    Decimal reward = quest.RewardItemCount;
    // With a target of 10 and a ratio of 3, progress of 30 or more earns the raised reward. The
    // cap from StartQuest is not applied again after the multiplication.
    if (static_cast<int64_t>(quest.CurQuestValue) >=
        static_cast<int64_t>(quest.MaxQuestValue) * GameVariables::OverachievementQuestRatio) {
        isOverachievement = true;
        reward *= GameVariables::OverachievementQuestRewardRatio;
    }
    receivedReward = reward;
    rewardId = row->RewardId;
    state.Items().AddItemCount(rewardId, reward, LogSourceType::quest);
    // Must follow the payment, as it overwrites the stored reward. Progress beyond the target is
    // not carried over.
    RefreshQuest();
    services.Save(LocalSaveDataType::MISSION);
    return true;
}

}  // namespace ember
