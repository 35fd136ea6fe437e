/*
 * Settles an accepted guild raid and plays its result screen. SetUI grants the rewards and records
 * the score first, then starts a routine that reveals the parts step by step and counts the score
 * up. When the button appears, a cancellable countdown begins; its end and the confirm button both
 * go through GoToNormalStage. SetUI is meant to be called once per server answer, because each
 * call grants the rewards it is given.
 */
#include "screens/guild/UIGuildBossRaidResultPopup.h"

#include <algorithm>
#include <cmath>

#include "core/math/EasingCurve.h"
#include "core/math/Numbers.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/items/UIItemSlot.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "tables/StageKinds.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/tasks/CtsHelper.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

constexpr float FIRST_SECONDS = 0.5f;
constexpr float STEP_SECONDS = 0.1f;
constexpr const char* SCORE_FORMAT = "n0";

}  // namespace

REGISTER_COMPONENT(UIGuildBossRaidResultPopup);

void UIGuildBossRaidResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("ScoreTitleText", ScoreTitleText);
    b("ScoreText", ScoreText);
    b("ScoreEffectText", ScoreEffectText);
    b("BestScoreTitleText", BestScoreTitleText);
    b("BestScoreText", BestScoreText);
    b("RewardObj", RewardObj);
    b("BtnObj", BtnObj);
    b("TrsUIItemSlotHolder", TrsUIItemSlotHolder);
    b("_uIItemSlotPrefab", _uIItemSlotPrefab);
    b("_textRemainTime", _textRemainTime);
    b.Handler("OnConfirmBtnClick", &UIGuildBossRaidResultPopup::OnConfirmBtnClick);
}

void UIGuildBossRaidResultPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Linked into each countdown's source, so that destroying the popup ends the countdown as
    // well.
    _token = DestroyToken();
}

void UIGuildBossRaidResultPopup::OnClose() {
    StopTimer();
}

// Granting and recording come before the animation, so leaving early loses nothing, and the
// routine later reads the best score with this fight already handed in.
void UIGuildBossRaidResultPopup::SetUI(int64_t stageId, double score,
                                       std::vector<vantel::GuildRaidRewardUnitDto> rewards) {
    StageId = stageId;
    CurRaidType = CommonGame::GetBossRaidTypeByStageId(stageId);
    // Whole points only: 1234.9 becomes 1234, and that same number is recorded and counted up to.
    Score = std::floor(score);
    SetRewardUI(rewards);
    UserInfoManager::Instance().BossRaids().ClearGuildBossRaid(CurRaidType, Score);
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIGuildBossRaidResultPopup::SetRewardUI(const std::vector<vantel::GuildRaidRewardUnitDto>& rewards) {
    // Slots are kept and reused. After a result with three rewards, one with two fills the first
    // two slots and leaves the third hidden.
    for (const Ref<UIItemSlot>& slot : _uIItemSlots) {
        slot->GetNode().SetActive(false);
    }
    ItemRules& items = UserInfoManager::Instance().Items();
    for (size_t index = 0; index < rewards.size(); ++index) {
        const vantel::GuildRaidRewardUnitDto& reward = rewards[index];
        items.AddItemCount(reward.currencyKey, Decimal(reward.currencyValue), LogSourceType::guild_raid);
        UIItemSlot& slot = SlotAt(index);
        slot.SetUI(reward.currencyKey, Decimal(reward.currencyValue), nullptr);
        slot.GetNode().SetActive(true);
    }
}

// Adds at most one slot per call, so the index may be no higher than the current number of slots.
// SetRewardUI keeps to this by walking up from 0.
UIItemSlot& UIGuildBossRaidResultPopup::SlotAt(size_t index) {
    if (index >= _uIItemSlots.size()) {
        _uIItemSlots.push_back(_uIItemSlotPrefab.Instantiate<UIItemSlot>(TrsUIItemSlotHolder.Get()));
    }
    return *_uIItemSlots[index];
}

// The button appears about 2.9 seconds after the start: 0.5 of waiting, 2 of counting and four
// steps of 0.1.
Routine UIGuildBossRaidResultPopup::ShowRoutine() {
    TitleText->GetNode().SetActive(true);
    // Hidden again at each start, since an earlier showing leaves these parts visible.
    for (Node* hidden :
         {&ScoreTitleText->GetNode(), &ScoreText->GetNode(), &ScoreEffectText->GetNode(),
          &BestScoreTitleText->GetNode(), &BestScoreText->GetNode(), RewardObj.Get(), BtnObj.Get()}) {
        hidden->SetActive(false);
    }
    co_await WaitSecondsRealtime(FIRST_SECONDS);

    ScoreTitleText->GetNode().SetActive(true);
    ScoreText->GetNode().SetActive(true);
    for (float elapsed = 0; elapsed < COUNT_UP_SECONDS;) {
        // Clamped to the full length, so the last turn has a ratio of exactly 1 and shows the
        // whole score. With the circular ease-out, a score of 1000 stands near 866 after one of
        // the two seconds.
        elapsed = std::min(elapsed + Time::UnscaledDeltaTime(), COUNT_UP_SECONDS);
        const double shown =
            Score * EasingCurve::GetValue(EaseType::EaseOutCirc, 0, 1, elapsed / COUNT_UP_SECONDS);
        const std::string text = ToString(shown, SCORE_FORMAT);
        ScoreText->SetText(text);
        // The effect text is filled while still hidden, so it already holds the final number when
        // it is switched on.
        ScoreEffectText->SetText(text);
        co_await NextFrame();
    }
    ScoreEffectText->GetNode().SetActive(true);
    CommonUI::AddRectangeFx(Color{1, 1, 1, 1}, &GetNode());
    co_await WaitSecondsRealtime(STEP_SECONDS);

    BestScoreTitleText->GetNode().SetActive(true);
    co_await WaitSecondsRealtime(STEP_SECONDS);
    BestScoreText->GetNode().SetActive(true);
    CommonUI::SetCustomColor(BestScoreText, CustomColorType::BRIGHT_GREEN);
    BestScoreText->SetText(
        ToString(UserInfoManager::Instance().BossRaids().GetBestBossRaidScore(CurRaidType), SCORE_FORMAT));
    co_await WaitSecondsRealtime(STEP_SECONDS);
    RewardObj->SetActive(true);
    co_await WaitSecondsRealtime(STEP_SECONDS);

    BtnObj->SetActive(true);
    // Ends a countdown left from an earlier showing before its source is replaced.
    StopTimer();
    _timerCts = CancellationSource::Linked({_token});
    Timer(_timerCts->Token());
}

Task<> UIGuildBossRaidResultPopup::Timer(CancellationToken token) {
    co_await ResultCountdown::CountDown(
        _textRemainTime, SharedData().guildConstData->guildBossResultTimeLimit, [this] { GoToNormalStage(); },
        token);
}

// Can be called at any time, with or without a countdown running.
void UIGuildBossRaidResultPopup::StopTimer() {
    if (_timerCts && !_timerCts->IsCancellationRequested()) {
        CtsHelper::CancelAndDispose(std::move(_timerCts));
    }
    // Moving from the source leaves the optional engaged, so it is emptied here; later calls then
    // find nothing to cancel.
    _timerCts.reset();
}

void UIGuildBossRaidResultPopup::OnConfirmBtnClick() {
    GoToNormalStage();
}

void UIGuildBossRaidResultPopup::GoToNormalStage() {
    // Stopped first, so that after a press of the button the countdown cannot lead here a second
    // time.
    StopTimer();
    GetNode().SetActive(false);
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
}

}  // namespace ember
