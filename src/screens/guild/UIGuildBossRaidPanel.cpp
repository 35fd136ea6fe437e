/*
 * Draws the guild raid tab and starts its actions, reading tries and reset time from the session's
 * guild calls and scores from the boss raid rules. Open leads into SetUI, which asks for the
 * reward boxes, draws boss and figures, and restarts the routines. While a reset lies ahead a
 * timer counts down; once it has passed, the guild is asked again and the answer leads back into
 * SetUI. The _isCheck flag stops that circle from asking without end. Entering hands over to the
 * stage rules, while an automatic clear posts to the server, grants its rewards and redraws when
 * the result popup closes.
 */
#include "screens/guild/UIGuildBossRaidPanel.h"

#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/UIGuildRaidRankingInfoPopup.h"
#include "screens/guild/UIGuildRaidRewardPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId HELP_TEXT{12166};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId RESET_IN_TEXT{12116};
constexpr TextId TRIES_LEFT_TEXT{12117};
constexpr TextId NO_TRY_LEFT_TEXT{9659};
constexpr TextId AUTO_CLEAR_QUESTION{9933};
constexpr TextId CONFIRM_LABEL{9640};
constexpr TextId CANCEL_LABEL{10803};
constexpr TextId REWARD_TITLE_TEXT{9693};
constexpr TextId REWARD_DESC_TEXT{9634};
constexpr TextId REFUSED_TEXT{11375};
constexpr int BOSS_TYPE = 0;
constexpr float TIMER_SECONDS = 1;
constexpr float REWARD_DELAY_SECONDS = 0.1f;
constexpr float PREVIEW_SIZE = 2;
const Vector3 BOSS_OFFSET{0, -0.7f, 0};

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

// Falls back to the id the session holds while the guild's own record has not been loaded.
int MyGuildId() {
    const std::optional<vantel::GuildUnitDto>& guild = Guild().MyGuildDto();
    return guild ? guild->id : QXVantelManager::Instance().GuildId();
}

// A reset exactly at the present moment counts as passed, so the countdown never shows a zero or
// negative span from a time already reached at this check.
bool ResetIsAhead() {
    return Guild().NextRaidCountResetTime() > TimeManager::ServerTimeKstNow();
}

}  // namespace

REGISTER_COMPONENT(UIGuildBossRaidPanel);

void UIGuildBossRaidPanel::Bind(Bindings& b) {
    Component::Bind(b);
    b("RaidMonsterRawImage", RaidMonsterRawImage);
    b("BestScoreValueText", BestScoreValueText);
    b("TodayScoreValueText", TodayScoreValueText);
    b("EnterBtn", EnterBtn);
    b("AutoClearBtn", AutoClearBtn);
    b("_textRemainTime", _textRemainTime);
    b("_textTryCount", _textTryCount);
    b("_uIReddoReward", _uIReddoReward);
    b.Handler("OnEnterBtnClick", &UIGuildBossRaidPanel::OnEnterBtnClick);
    b.Handler("OnAutoClearBtnClick", &UIGuildBossRaidPanel::OnAutoClearBtnClick);
    b.Handler("OnRankingBtnClick", &UIGuildBossRaidPanel::OnRankingBtnClick);
    b.Handler("OnRewardBtnClick", &UIGuildBossRaidPanel::OnRewardBtnClick);
    b.Handler("OnClickHelp", &UIGuildBossRaidPanel::OnClickHelp);
}

// Inactive nodes are searched too, because Close only deactivates the tab.
Ref<UIGuildBossRaidPanel> UIGuildBossRaidPanel::Find() {
    return Node::FindComponent<UIGuildBossRaidPanel>(Inactive::INCLUDE);
}

void UIGuildBossRaidPanel::Init() {
    // The help button's handler is bound in the template; nothing else waits for the first opening.
    _init = true;
}

void UIGuildBossRaidPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

// Both flags start afresh at each opening: one more request for a passed reset is allowed, and a
// refused first load of the rewards can leave the tab again.
void UIGuildBossRaidPanel::Open() {
    _isCheck = false;
    isRewardsHeard = false;
    if (!_init) {
        Init();
    }
    GetNode().SetActive(true);
    curBossRaidType = BossRaidType::GUILD_RAID_1;
    SetUI();
}

void UIGuildBossRaidPanel::Close() {
    GetNode().SetActive(false);
    // The boss stands on the scene's shared model stage, which the tab left behind would keep showing.
    StageEntry::HideBoss();
}

void UIGuildBossRaidPanel::SetUI(BossRaidType bossRaidType) {
    curBossRaidType = bossRaidType;
    SetUI();
}

void UIGuildBossRaidPanel::SetUI() {
    // Hidden before the request, so that the SetRedDot that follows the answer has the last word.
    _uIReddoReward->Show(false);
    AsyncRefreshRewards();
    if (curBossRaidType == BossRaidType::NONE) {
        curBossRaidType = BossRaidType::GUILD_RAID_1;
    }
    RefreshUI();
    UpdateTopBar();
    // Started after RefreshUI, since the routine animates the model that RefreshUI has just put on
    // the stage.
    RestartRoutine(showRoutine, ShowRoutine());
    if (ResetIsAhead()) {
        RestartRoutine(timerRoutine, TimerRoutine());
        return;
    }
    _textRemainTime->GetNode().SetActive(false);
    // Without a reset ahead the guild is asked once per opening. The answer calls SetUI again, and
    // if the reset still lies in the past, the flag already set ends the chain here.
    if (!_isCheck) {
        _isCheck = true;
        AsyncRefreshAndRedraw();
    }
}

// Runs beside the rest of SetUI, so the tab is drawn from the state at hand and only the dots, or
// the leaving of the tab, wait for the answer. A missing reward popup counts as heard and never
// makes the tab leave.
Task<> UIGuildBossRaidPanel::AsyncRefreshRewards() {
    bool isHeard = true;
    if (Ref<UIGuildRaidRewardPopup> rewards = UIManagedPanel::Get<UIGuildRaidRewardPopup>()) {
        isHeard = co_await rewards->AsyncRefreshUI();
        SetRedDot();
    }
    // Must be worked out before the next line updates the flag. Refused at first: false and false,
    // so the tab is left. Heard once and refused later: the flag is true, so the tab stays on what
    // it knows.
    const bool isFirstRefused = !isHeard && !isRewardsHeard;
    isRewardsHeard = isRewardsHeard || isHeard;
    // The raid tab's own dot reads the same boxes and the tries, which a redraw follows.
    if (const Ref<UIGuildPanel> guild = UIManagedPanel::Get<UIGuildPanel>()) {
        guild->SetRedDot();
        if (isFirstRefused) {
            guild->LeaveRefusedTab(GuildTabType::DUNGEON);
        }
    }
}

void UIGuildBossRaidPanel::SetRedDot() {
    _uIReddoReward->Show(Guild().HasReceivableRaidBox());
}

// Goes from raid type to stage id to stage row, then to the boss and theme that the row names.
// Callers must check both pointers, as either lookup can fail on its own.
UIGuildBossRaidPanel::Boss UIGuildBossRaidPanel::FindBoss() const {
    const StageInfoData* stage =
        TableManager::StageInfoTable().TryGetValue(CommonGame::GetBossRaidStageIdByRaidType(curBossRaidType));
    if (!stage) {
        return {};
    }
    return {TableManager::MonsterInfoTable().TryGetValue(stage->BossId),
            TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId)};
}

// Missing rows end the drawing before the model and the figures, but SetUI still goes on to the
// top bar and the routines.
void UIGuildBossRaidPanel::RefreshUI() {
    const Boss boss = FindBoss();
    if (!boss.monster || !boss.theme) {
        return;
    }
    StageEntry::ShowBoss(*RaidMonsterRawImage, *boss.monster, *boss.theme, BOSS_OFFSET, false);
    // The size is set after ShowBoss, on whatever model stage it leaves; there may be none to
    // find.
    if (UIModeling* modeling = StageEntry::FindModeling()) {
        modeling->SetOrthSize(PREVIEW_SIZE);
    }
    DrawFigures();
}

void UIGuildBossRaidPanel::Redraw() {
    // Without its rows the raid draws nothing, as at its opening.
    const Boss boss = FindBoss();
    if (boss.monster && boss.theme) {
        DrawFigures();
    }
    SetRedDot();
}

// Shared by the full drawing and by Redraw, so it touches neither the model nor the routines.
void UIGuildBossRaidPanel::DrawFigures() {
    const BossRaidRules& raids = UserInfoManager::Instance().BossRaids();
    todayScore = raids.GetTodayBossRaidScore(curBossRaidType);
    BestScoreValueText->SetText(CommonUI::GetDamageText(raids.GetBestBossRaidScore(curBossRaidType)));
    TodayScoreValueText->SetText(CommonUI::GetDamageText(todayScore));

    const int tries = Guild().RemainRaidTryCount();
    EnterBtn->DoClick(tries > 0);
    _textTryCount->SetText(Localization::Dev(TRIES_LEFT_TEXT, tries));
    const int bestLevel = raids.GetGuildBossBestLevel();
    // The first test hides the button for a player without any cleared level even if the table
    // asks for level 0. With a required level of 3, a best of 2 hides it and a best of 3 shows it.
    // Running out of tries does not hide it; that goes through DoClick below.
    AutoClearBtn->GetNode().SetActive(bestLevel >= 1 &&
                                      bestLevel >= SharedData().guildConstData->guildBossAutoClearLevel);
    AutoClearBtn->DoClick(tries > 0);
}

void UIGuildBossRaidPanel::UpdateTopBar() {
    if (curBossRaidType != BossRaidType::GUILD_RAID_1) {
        return;
    }
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::BOSS_RAID_PANEL_1);
    }
}

Routine UIGuildBossRaidPanel::ShowRoutine() {
    if (curBossRaidType != BossRaidType::GUILD_RAID_1) {
        co_return;
    }
    // The model may be missing or hold no character yet, and index 0 is only valid once the list
    // has an entry.
    if (const UIModeling* modeling = StageEntry::FindModeling();
        modeling && !modeling->GetCharacterList().empty()) {
        modeling->PlayAnimation(0, "idle");
    }
    co_await NextFrame();
}

// Works out the span anew from the server's clock at each turn instead of subtracting a second, so
// late frames add no drift. The wait runs in real time, unaffected by the game's time scale.
Routine UIGuildBossRaidPanel::TimerRoutine() {
    while (true) {
        if (!ResetIsAhead()) {
            // Asked once for this passing: the redraw after the answer counts down again to a reset ahead,
            // and a refusal leaves the tab as it was until it is opened again.
            _textRemainTime->GetNode().SetActive(false);
            _isCheck = true;
            AsyncRefreshAndRedraw();
            co_return;
        }
        _textRemainTime->GetNode().SetActive(true);
        const TimeSpan left = Guild().NextRaidCountResetTime() - TimeManager::ServerTimeKstNow();
        _textRemainTime->SetText(Localization::Dev(RESET_IN_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

Task<> UIGuildBossRaidPanel::AsyncRefreshAndRedraw() {
    // The redraw follows a refusal too. Both callers set _isCheck beforehand, which is what keeps
    // SetUI from sending the same request again.
    co_await AsyncRefreshUI();
    // A tab left or a window closed meanwhile is not drawn again, nor its top bar put back.
    if (ActiveInHierarchy()) {
        SetUI();
    }
}

// The answer itself is only read for success and for membership; the drawing afterwards takes its
// figures through Guild().
Task<> UIGuildBossRaidPanel::AsyncRefreshUI() {
    const vantel::ResponseMyGuildDto answer = co_await Guild().AsyncGetMyGuildInfo();
    // A refusal or no answer tells nothing of the guild: the window stays on what it last heard.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    if (!answer.info || answer.info->guildUuid.empty()) {
        // No longer in a guild: the guild window goes, with what is open over it.
        if (const Ref<UIGuildPanel> guild = UIManagedPanel::Get<UIGuildPanel>()) {
            guild->CloseWithAbove();
        }
    }
}

void UIGuildBossRaidPanel::OnEnterBtnClick() {
    // The count is read again at the press, since it may have changed after the button was drawn.
    if (Guild().RemainRaidTryCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NO_TRY_LEFT_TEXT);
        return;
    }
    UserInfoManager::Instance().StageStarts().StartGuildBossRaid(
        CommonGame::GetBossRaidStageIdByRaidType(curBossRaidType), false);
}

void UIGuildBossRaidPanel::OnAutoClearBtnClick() {
    if (Guild().RemainRaidTryCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NO_TRY_LEFT_TEXT);
        return;
    }
    const int64_t stageId = CommonGame::GetBossRaidStageIdByRaidType(curBossRaidType);
    // Taken before the question is shown, so the score posted is the one that stood when the
    // player pressed the button.
    const double bestScore = UserInfoManager::Instance().BossRaids().GetBestBossRaidScore(curBossRaidType);
    if (Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(AUTO_CLEAR_QUESTION), BtnType::TWO_BTN,
            {.onLeftClick =
                 Callback(this, [this, stageId, bestScore] { AsyncPlayRaid(stageId, bestScore); })})) {
        popup->SetBtnLabel(0, CONFIRM_LABEL);
        popup->SetBtnLabel(1, CANCEL_LABEL);
    }
}

// Level and damage percent are read when the request is sent, whereas the score comes from the
// time of the question. Rewards are granted from the server's answer alone.
Task<> UIGuildBossRaidPanel::AsyncPlayRaid(int64_t /*stageId*/, double bestScore) {
    const BossRaidRules& raids = UserInfoManager::Instance().BossRaids();
    vantel::ResponsePlayRaidDto answer;
    {
        // The inner block ends the lock as soon as the answer is in, so that input is free again
        // for the notice or the result popup.
        const InputLock lock(true);
        answer = co_await Guild().AsyncPlayRaid(MyGuildId(), raids.GetGuildBossBestLevel(),
                                                raids.GetBestGuildBossDamagePercent(), BOSS_TYPE, bestScore);
    }
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    std::vector<DropItemData> rewards;
    ItemRules& items = UserInfoManager::Instance().Items();
    // Each reward is listed for display and added to the items in the same pass, before the popup
    // opens; if no popup can be opened, the items are granted all the same.
    for (const vantel::GuildRaidRewardUnitDto& reward : answer.challengeRewards) {
        rewards.emplace_back(reward.currencyKey, Decimal(reward.currencyValue));
        items.AddItemCount(reward.currencyKey, Decimal(reward.currencyValue), LogSourceType::guild_raid);
    }
    if (Ref<UIBulkUpgradeResultPopup> result =
            PushPanel<UIBulkUpgradeResultPopup>({}, {.onClose = Callback(this, [this] { SetUI(); })})) {
        result->SetItemUI(rewards, Localization::Dev(REWARD_TITLE_TEXT), Localization::Dev(REWARD_DESC_TEXT),
                          REWARD_DELAY_SECONDS, true, true);
    }
}

void UIGuildBossRaidPanel::OnRankingBtnClick() {
    if (Ref<UIGuildRaidRankingInfoPopup> popup = UIManagedPanel::Get<UIGuildRaidRankingInfoPopup>()) {
        // The popup has to know the raid type before it is pushed.
        popup->InitBeforeOpenPanel(curBossRaidType);
        PushPanel(*popup);
    }
}

void UIGuildBossRaidPanel::OnRewardBtnClick() {
    PushPanel<UIGuildRaidRewardPopup>();
}

}  // namespace ember
