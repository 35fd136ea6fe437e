/*
 * Draws the festival's boss raid page from the player's raid records and the game tables, and
 * starts the raid when the entry is tapped. SetUI is the way in: RefreshUI puts the boss model up
 * and fills in the scores, then one routine plays the boss's strikes and another keeps the
 * countdown. The strikes need the model that RefreshUI has just loaded, so that order matters.
 * todayScore holds the score last drawn, by which the countdown notices that a new day has cleared
 * it.
 */
#include "screens/thanksgiving/UIThanksGivingEventPanel_BossRaid.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/boss_raids/UIRaidRewardInfoPopup.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId IS_CLEARED_TODAY_TEXT{9515};
constexpr TextId NOT_ACTIVATE_TEXT{9659};
constexpr TextId NOT_EVENT_TIME_TEXT{10797};
constexpr TextId NEXT_DAY_TEXT{9877};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr BossRaidType RAID = GameVariables::CurrentThanksGivingBossRaidType;
constexpr Vector3 BOSS_OFFSET{0, -0.2f, 0};
constexpr Color SILHOUETTE{0.1f, 0.1f, 0.1f, 0.6f};
/// How much of the model stage the picture takes in, as the boss raid's own panel shows its bosses.
constexpr float PREVIEW_SIZE = 2;
constexpr double TIMER_SECONDS = 1;
constexpr double FIRST_STRIKE_SECONDS = 0.55;
constexpr double SECOND_STRIKE_SECONDS = 0.9;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

int64_t RaidStageId() {
    return CommonGame::GetBossRaidStageIdByRaidType(RAID);
}

std::string NextDayCountdown() {
    return CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay());
}

UIModeling* Modeling() {
    return StageEntry::FindModeling();
}

}  // namespace

REGISTER_COMPONENT(UIThanksGivingEventPanel_BossRaid);

void UIThanksGivingEventPanel_BossRaid::Bind(Bindings& b) {
    b("RaidMonsterRawImage", RaidMonsterRawImage);
    b("TodayScoreText", TodayScoreText);
    b("BestScoreText", BestScoreText);
    b("RemainTimeText", RemainTimeText);
    b("EnterBtn", EnterBtn);
    b.Handler("OnEnterBtnClick", &UIThanksGivingEventPanel_BossRaid::OnEnterBtnClick);
    b.Handler("OnRewardInfoBtnClick", &UIThanksGivingEventPanel_BossRaid::OnRewardInfoBtnClick);
}

void UIThanksGivingEventPanel_BossRaid::SetUI() {
    RefreshUI();
    // Both routines are restarted, not just started, so showing the page again does not leave two
    // of them writing to the same widgets.
    RestartRoutine(showRoutine, ShowRoutine());
    RestartRoutine(timerRoutine, TimerRoutine());
}

// Redraws the boss, the scores and the entry button. TimerRoutine calls this too when the day
// turns, so it starts no routine itself and the strikes are not played again then.
void UIThanksGivingEventPanel_BossRaid::RefreshUI() {
    const StageInfoData* stage = TableManager::StageInfoTable().GetValue(RaidStageId());
    const MonsterInfoData* boss = stage ? TableManager::MonsterInfoTable().GetValue(stage->BossId) : nullptr;
    // ShowSilhouette dereferences both rows unchecked, so this return has to stay ahead of that
    // call.
    if (!boss) {
        return;
    }
    ShowSilhouette();
    if (!Modeling() || Modeling()->GetCharacterList().empty()) {
        return;
    }
    const BossRaidRules& raids = Player().BossRaids();
    todayScore = raids.GetTodayBossRaidScore(RAID);
    BestScoreText->SetText(CommonUI::GetDamageText(raids.GetBestBossRaidScore(RAID)));
    TodayScoreText->SetText(CommonUI::GetDamageText(todayScore));
    RefreshEnterBtn();
}

// The error is a required out parameter and is dropped here; OnEnterBtnClick asks the rules again
// and tells the player the reason.
void UIThanksGivingEventPanel_BossRaid::RefreshEnterBtn() {
    StartBossRaidErrorType error{};
    EnterBtn->DoClick(Player().StageStarts().CanStartBossRaid(RaidStageId(), error) &&
                      Player().Contents().IsThanksGivingEventTime());
}

void UIThanksGivingEventPanel_BossRaid::ShowSilhouette() {
    const StageInfoData& stage = *TableManager::StageInfoTable().GetValue(RaidStageId());
    const MonsterInfoData& boss = *TableManager::MonsterInfoTable().GetValue(stage.BossId);
    UIModeling* modeling = Modeling();
    if (!modeling) {
        return;
    }
    modeling->Show(&*RaidMonsterRawImage, ResourceType::PREFAB_CHARACTER, boss.ResName, BOSS_OFFSET, false,
                   true);
    modeling->SetOrthSize(PREVIEW_SIZE);
    if (modeling->GetCharacterList().empty()) {
        return;
    }
    Node& model = *modeling->GetCharacterList().front();
    model.SetLocalScale({1, 1, 1});
    // A character may be built of many sprites, so each one under the model is tinted: near black
    // at 0.1, and partly see-through at alpha 0.6.
    for (SpriteRenderer* renderer : model.GetComponentsInChildren<SpriteRenderer>()) {
        renderer->SetColor(SILHOUETTE);
    }
}

// Plays two strikes and settles into idle after 0.55 + 0.9 = 1.45 seconds. The waits run on real
// time, so a slowed game clock does not stretch them.
Routine UIThanksGivingEventPanel_BossRaid::ShowRoutine() {
    const UIModeling* modeling = Modeling();
    if (!modeling || modeling->GetCharacterList().empty()) {
        co_return;
    }
    modeling->PlayAnimation(0, "attack_1");
    co_await WaitSecondsRealtime(FIRST_STRIKE_SECONDS);
    modeling->PlayAnimation(0, "attack_2");
    co_await WaitSecondsRealtime(SECOND_STRIKE_SECONDS);
    modeling->PlayAnimation(0, "idle");
}

// Rewrites the time line once a second until the event is over. With a score for today and at
// least a full day of the event left, it counts to the next day; otherwise it counts to the
// event's end. So a player who has a score sees the next day with 30 hours left and the end with
// 20.
Routine UIThanksGivingEventPanel_BossRaid::TimerRoutine() {
    while (true) {
        const double score = Player().BossRaids().GetTodayBossRaidScore(RAID);
        if (Player().Contents().IsThanksGivingEventExpired()) {
            RemainTimeText->SetText(Localization::Dev(EVENT_OVER_TEXT));
            co_return;
        }
        const int64_t left =
            UIThanksGivingEventPanel::TicksLeftUntil(GameVariables::ThanksgivingEventEndTimeTick());
        if (score != 0 && left >= TimeSpan::TICKS_PER_DAY) {
            RemainTimeText->SetText(Localization::Dev(NEXT_DAY_TEXT, NextDayCountdown()));
        } else {
            // The day has turned since the page drew a score for it.
            if (score == 0 && todayScore > 0) {
                // A score of 5000 drawn yesterday reads 0 in the rules today. Once the redraw has
                // set todayScore to 0, the condition fails on later passes.
                RefreshUI();
            }
            if (left <= 0) {
                RemainTimeText->SetText(Localization::Dev(EVENT_OVER_TEXT));
                // The raid closes with the event, so the entry goes off with the countdown.
                RefreshEnterBtn();
                co_return;
            }
            RemainTimeText->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        }
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

// Checks the lock and the event time again, as the event may have ended since the button was last
// drawn. The rules then start the raid or fill in the error for the notice.
void UIThanksGivingEventPanel_BossRaid::OnEnterBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, true)) {
        return;
    }
    if (!Player().Contents().IsThanksGivingEventTime()) {
        UINoticeManager::ShowDefaultNotice(NOT_EVENT_TIME_TEXT);
        return;
    }
    StartBossRaidErrorType error{};
    if (!Player().StageStarts().StartBossRaid(RaidStageId(), false, error)) {
        ShowBossRaidErrorNotice(error);
    }
}

// Two reasons have a text here; any other passes without a notice. It uses the error alone and no
// page state, so it can be static.
void UIThanksGivingEventPanel_BossRaid::ShowBossRaidErrorNotice(StartBossRaidErrorType error) {
    switch (error) {
        case StartBossRaidErrorType::IS_CLEARED_TODAY:
            UINoticeManager::ShowDefaultNotice(Localization::Dev(IS_CLEARED_TODAY_TEXT, NextDayCountdown()));
            break;
        case StartBossRaidErrorType::NOT_ACTIVATE:
            UINoticeManager::ShowDefaultNotice(NOT_ACTIVATE_TEXT);
            break;
        default:
            break;
    }
}

void UIThanksGivingEventPanel_BossRaid::OnRewardInfoBtnClick() {
    if (Ref<UIRaidRewardInfoPopup> popup = PushPanel<UIRaidRewardInfoPopup>()) {
        popup->SetUI(RAID);
    }
}

}  // namespace ember
