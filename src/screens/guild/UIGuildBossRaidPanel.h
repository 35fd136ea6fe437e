#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "tables/types/BossRaidType.h"

namespace ember {

class Image;
struct MonsterInfoData;
struct ThemeInfoData;
class Text;
class UIButton;
class UIReddot;

/// The guild's boss raid, a tab of the guild window: the boss, the player's best and today's damage, the
/// tries left and their reset, and the ways in: the fight itself, an automatic clear that posts the best
/// fight again, the members' ranking, the reward boxes and the help. The server counts a try when a result is
/// posted, never at the entry.
class UIGuildBossRaidPanel : public Component {
public:
    /// The live panel, if the guild window holds one.
    static Ref<UIGuildBossRaidPanel> Find();

    void Open();
    /// Hides the view and takes its boss off the model stage.
    void Close();
    void SetUI(BossRaidType bossRaidType);
    void SetUI();
    void SetRedDot();
    void RefreshUI();
    /// The figures and the dot from the state, as the window redraws the tab in view; the boss and the
    /// routines are left as they run.
    void Redraw();
    Task<> AsyncRefreshUI();
    void UpdateTopBar();

    void OnEnterBtnClick();
    void OnAutoClearBtnClick();
    void OnRankingBtnClick();
    void OnRewardBtnClick();
    /// The automatic clear; the stage is the raid's own.
    Task<> AsyncPlayRaid(int64_t stageId, double bestScore);

    void Bind(Bindings& b) override;

private:
    void Init();
    Task<> AsyncRefreshRewards();
    Task<> AsyncRefreshAndRedraw();
    Routine ShowRoutine();
    Routine TimerRoutine();
    void OnClickHelp();
    /// The rows that the raid's stage names; either is null when the tables lack it.
    struct Boss {
        const MonsterInfoData* monster = nullptr;
        const ThemeInfoData* theme = nullptr;
    };
    Boss FindBoss() const;
    void DrawFigures();

    Ref<Image> RaidMonsterRawImage;
    Ref<Text> BestScoreValueText;
    Ref<Text> TodayScoreValueText;
    Ref<UIButton> EnterBtn;
    Ref<UIButton> AutoClearBtn;
    Ref<Text> _textRemainTime;
    Ref<Text> _textTryCount;
    Ref<UIReddot> _uIReddoReward;

    RoutineSlot showRoutine;
    RoutineSlot timerRoutine;
    double todayScore = 0;
    BossRaidType curBossRaidType = BossRaidType::GUILD_RAID_1;
    bool _init = false;
    bool _isCheck = false;
    /// Whether the reward boxes were heard since the tab was opened: a first load refused leaves the tab.
    bool isRewardsHeard = false;
};

}  // namespace ember
