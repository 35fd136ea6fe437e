#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "tables/types/QuestType.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
class UITweenAlpha;
struct QuestGuide;
struct QuestInfoData;
struct UpdateLevelMissionEventData;
enum class AdventurePanelTabType;

/// The strip on the game panel that always shows one goal once the training is over: an open level mission
/// or, without one, the repeating quest. A tap takes a met goal's reward, and otherwise leads to where the
/// goal is worked at and points a finger at the button to press.
class UIQuestInfo : public UIStateFollower {
public:
    enum class InfoType {
        LEVEL_MISSION = 0,
        QUEST = 1,
    };

    /// Between the icon and the amount of the reward.
    static constexpr float REWARD_GAP = 10;

    void Show();
    void SetActiveQuestInfo(bool active);
    void DisableQuestInfo();

    bool UpdateLevelMissionUI();
    void UpdateQuestUI();
    void UpdateLevelMissionCountText();
    void UpdateQuestCountText();
    void UpdateRewardUIPosition();

    void OnReceiveBtnClick();
    static bool CanQuestShortcut(const QuestInfoData& questData);
    void MoveContent(QuestType questType, TextId lmk);

    void CreateFinger(Node& parents);
    void RemoveFinger();
    void SetScrollRectRemoveFingerEvent(ScrollView& scrollRect);
    static void ScrollToCenter(ScrollView& scrollRect, RectTransform& targetItem);

    InfoType CurInfoType() const {
        return LevelMissionDBKey == 0 ? InfoType::QUEST : InfoType::LEVEL_MISSION;
    }
    int64_t ShownLevelMission() const { return LevelMissionDBKey; }
    Node* NowFinger() const { return nowFinger.Get(); }

    void Bind(Bindings& b) override;

protected:
    /// The goal's progress, title and reward; a level mission that came since takes the quest's place. The
    /// bar that the fight, the training or the option put aside stays aside, and the flash is left to run.
    void Redraw() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Before the end of the training, or with the option off, the bar shows no goal.
    static bool ShowsNoGoal();

    void OnUpdateQuest();
    void OnUpdateLevelMission(const UpdateLevelMissionEventData& data);
    void OnUpdateQuestInfoView();

    void ShowReward(int64_t itemId, Decimal amount);
    void StartEffect();
    Routine ShowEffectRoutine();
    /// Opens the adventure map on the tab and points at a stage button of its world.
    void GuideToAdventure(AdventurePanelTabType tab, int stageButton, bool difficultyFirst);
    /// Makes a tap on the button take the finger away, once however often a guide runs.
    void RemoveFingerOnClick(Node& button);
    /// Keeps the finger on its guide's target after a list has given its rows to other entries, and takes it
    /// away once the target is out of view.
    void FollowFingerTarget();

    Ref<Node> ExtendedObj;
    Ref<Text> TitleText;
    Ref<Text> ValueText;
    Ref<Image> RewardImage;
    Ref<Text> RewardText;
    Ref<Node> CompleteObj;
    Ref<UITweenAlpha> EffectImageTweener;
    TemplateRef FingerTemplate;

    int64_t LevelMissionDBKey = 0;
    RoutineSlot showEffectRoutine;
    Ref<Node> nowFinger;
    /// The guide whose target sits on a row of a list that sorts again; null for a target that stays put.
    const QuestGuide* fingerGuide = nullptr;
    /// After each redraw, so that no frame shows the finger on a row that now holds another entry.
    FrameSystem fingerFollower{FramePhase::REDRAW, [this] { FollowFingerTarget(); }};
};

/// The summary of the current quest: its title and reward, with no progress.
class UILevelMissionInfo : public Component {
public:
    void Show();

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<Image> RewardImage;
    Ref<Text> RewardText;
    Ref<UITweenAlpha> EffectImageTweener;
    RoutineSlot showEffectRoutine;
};

}  // namespace ember
