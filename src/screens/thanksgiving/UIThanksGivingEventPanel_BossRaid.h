#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;
enum class StartBossRaidErrorType;

/// The festival's boss raid: the boss as a dark shape that strikes, the best and today's scores, the time
/// left and the way into the raid stage, whose fight is the game's own boss raid.
class UIThanksGivingEventPanel_BossRaid : public Component {
public:
    void SetUI();
    void RefreshUI();
    static void ShowBossRaidErrorNotice(StartBossRaidErrorType error);

    void Bind(Bindings& b) override;

private:
    void OnEnterBtnClick();
    void OnRewardInfoBtnClick();
    void ShowSilhouette();
    void RefreshEnterBtn();
    Routine ShowRoutine();
    Routine TimerRoutine();

    Ref<Image> RaidMonsterRawImage;
    Ref<Text> TodayScoreText;
    Ref<Text> BestScoreText;
    Ref<Text> RemainTimeText;
    Ref<UIButton> EnterBtn;

    double todayScore = 0;
    RoutineSlot showRoutine;
    RoutineSlot timerRoutine;
};

}  // namespace ember
