#pragma once

#include "player/rules/Rules.h"
#include "tables/types/QuestType.h"

namespace ember {

struct QuestInfoData;

/// The repeating quest of the quest bar. At most one is current; they come by ascending id, each once a
/// cycle, and target and reward are fixed, from the level, when the quest is picked.
class QuestRules : public Rules {
public:
    using Rules::Rules;

    /// Counts only for the current quest: progress towards another one is lost.
    void AddQuest(QuestType type, int addValue);

    /// Picks the next quest, and starts a new cycle when every quest has been done.
    void RefreshQuest();

    /// After the training has changed: picks a quest when the chain has just ended or none is current, so
    /// that a launch never throws away a quest in progress or its unclaimed reward.
    void RefreshQuestAfterTraining();

    /// Called as the training chain reaches its end.
    void OnTrainingEnded() { isTrainingJustEnded = true; }

    void SetQuest(QuestType questType);

    /// The target of the current quest at the present level.
    int GetQuestMaxValue() const;
    int64_t GetCurQuestId() const;
    int GetCurQuestValue() const;
    int GetCurMaxQuestValue() const;
    Decimal GetMaxQuestRewardValue() const;

    bool CanReceiveQuestReward() const;
    bool ReceiveQuestReward(bool& isOverachievement, int64_t& rewardId, Decimal& receivedReward);

private:
    std::vector<int64_t> AvailableQuestIds();
    bool IsAvailable(int64_t questId, int userLevel);
    bool CanFightAnyThemeBoss();
    void StartQuest(const QuestInfoData& row);

    bool isTrainingJustEnded = false;
};

}  // namespace ember
