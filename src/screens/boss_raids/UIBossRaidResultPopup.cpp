/*
 * Plays the end of a boss raid as a timed sequence and then settles it. SetUI stores the stage and
 * the score, and ShowRoutine reveals the score, the difference, the reward and finally the buttons
 * with their countdown. From there the countdown or the confirm button leads to ConfirmEvent,
 * which makes the clear, while retry and exit leave without one. Every button stops the countdown
 * before asking its question, so the reward can't be taken while the player is still deciding.
 */
#include "screens/boss_raids/UIBossRaidResultPopup.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tasks/CtsHelper.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

constexpr TextId NEW_BEST_TEXT{9966};
constexpr TextId BELOW_BEST_TEXT{10835};
constexpr TextId RETRY_QUESTION{10330};
constexpr TextId RETRY_TEXT{9701};
constexpr TextId CONFIRM_QUESTION{9626};
constexpr TextId CONFIRM_TEXT{9640};
/// The countdown on the confirm button, which stands in place of its label.
constexpr TextId CONFIRM_IN_TEXT{932830};
constexpr TextId EXIT_QUESTION{10561};
constexpr TextId EXIT_TEXT{9548};
constexpr TextId CANCEL_LABEL{10803};
constexpr TextId NO_ENTRY_LEFT_TEXT{10231};
constexpr TextId NOT_OPEN_TEXT{9659};
constexpr TextId REWARD_NOTICE{10613};
// The whole reveal takes about 2.8 seconds: 0.5 before the score, 2 for the count, then three
// steps of 0.1.
constexpr float FIRST_SECONDS = 0.5f;
constexpr float STEP_SECONDS = 0.1f;
// Only the digits; ShowReward puts the # in front when it builds the colour tag.
constexpr const char* BONUS_COLOUR = "61D78A";
constexpr const char* SCORE_FORMAT = "n0";

// Asks a yes or no question. Only the left button gets a handler, so declining does nothing more,
// and a countdown stopped before the question stays stopped.
Ref<UIConfirmPopup> Ask(TextId question, TextId yes, std::function<void()> onYes) {
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(question), BtnType::TWO_BTN, {.onLeftClick = std::move(onYes)});
    if (popup) {
        popup->SetBtnLabel(0, yes);
        popup->SetBtnLabel(1, CANCEL_LABEL);
    }
    return popup;
}

}  // namespace

REGISTER_COMPONENT(UIBossRaidResultPopup);

void UIBossRaidResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("ScoreTitleText", ScoreTitleText);
    b("ScoreText", ScoreText);
    b("ScoreEffectText", ScoreEffectText);
    b("DiffText", DiffText);
    b("RewardObj", RewardObj);
    b("RewardImage", RewardImage);
    b("RewardValueText", RewardValueText);
    b("BtnObj", BtnObj);
    b("_confirmText", _confirmText);
    b("_textRemainTime", _textRemainTime);
    b.Handler("OnRetryBtnClick", &UIBossRaidResultPopup::OnRetryBtnClick);
    b.Handler("OnConfirmBtnClick", &UIBossRaidResultPopup::OnConfirmBtnClick);
    b.Handler("OnExitBtnClick", &UIBossRaidResultPopup::OnExitBtnClick);
}

void UIBossRaidResultPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Serves as the parent of each countdown's token, so destroying the popup also ends a
    // countdown that is still running.
    _token = DestroyToken();
}

void UIBossRaidResultPopup::OnClose() {
    StopTimer();
}

void UIBossRaidResultPopup::SetUI(int64_t newStageId, double newScore) {
    stageId = newStageId;
    CurRaidType = CommonGame::GetBossRaidTypeByStageId(stageId);
    // Truncated once, before anything reads it, so the count-up, the difference, the reward shown
    // and the clear itself all work from the same figure.
    score = Common::GetTruncateValue(newScore, 0);
    // Restarting the slot ends a reveal that is still under way, so two of them can't write to the
    // same texts.
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIBossRaidResultPopup::ShowRoutine() {
    TitleText->GetNode().SetActive(true);
    // The popup may be shown again for another fight, so everything that the last reveal turned on
    // is hidden first.
    for (Node* hidden : {&ScoreTitleText->GetNode(), &ScoreText->GetNode(), &ScoreEffectText->GetNode(),
                         &DiffText->GetNode(), RewardObj.Get(), BtnObj.Get()}) {
        hidden->SetActive(false);
    }
    StopTimer();
    co_await WaitSecondsRealtime(FIRST_SECONDS);

    ScoreTitleText->GetNode().SetActive(true);
    ScoreText->GetNode().SetActive(true);
    for (float timer = 0; timer < COUNT_UP_SECONDS;) {
        // Capped at the full time, so the last pass works with a ratio of exactly 1 and ends on
        // the score itself, however long the frame took. Unscaled time keeps the count going if
        // the game's time scale is 0.
        timer = std::min(timer + Time::UnscaledDeltaTime(), COUNT_UP_SECONDS);
        // The curve rises fast and then slows down. Halfway, at 1 second of 2, it stands near
        // 0.866, so a score of 1000 shows as 866.
        const double shown =
            score * EasingCurve::GetValue(EaseType::EaseOutCirc, 0, 1, timer / COUNT_UP_SECONDS);
        const std::string text = ToString(std::floor(shown), SCORE_FORMAT);
        ScoreText->SetText(text);
        ScoreEffectText->SetText(text);
        co_await NextFrame();
    }

    ScoreEffectText->GetNode().SetActive(true);
    CommonUI::AddRectangeFx(Color{1, 1, 1, 1}, &GetNode());
    co_await WaitSecondsRealtime(STEP_SECONDS);

    ShowDifference();
    co_await WaitSecondsRealtime(STEP_SECONDS);

    ShowReward();
    co_await WaitSecondsRealtime(STEP_SECONDS);

    BtnObj->SetActive(true);
    // Started only now, so the time to decide isn't used up by the reveal.
    PlayTimer();
}

// Must run before ConfirmEvent makes the clear, while the best score is still that of earlier
// fights. A score of 1200 against a best of 1500 gives -300 in red with the below-best text; an
// equal score gives 0 and is worded the same way, since only a difference above 0 counts as
// better.
void UIBossRaidResultPopup::ShowDifference() {
    DiffText->GetNode().SetActive(true);
    const double diff = score - UserInfoManager::Instance().BossRaids().GetBestBossRaidScore(CurRaidType);
    const bool isBetter = diff > 0;
    CommonUI::SetCustomColor(DiffText, isBetter ? CustomColorType::BRIGHT_GREEN : CustomColorType::RED);
    DiffText->SetText(
        Localization::Dev(isBetter ? NEW_BEST_TEXT : BELOW_BEST_TEXT, ToString(diff, SCORE_FORMAT)));
}

// Only shows what the score would earn; nothing is granted until ConfirmEvent.
void UIBossRaidResultPopup::ShowReward() {
    RewardObj->SetActive(true);
    const BossRaidReward reward =
        UserInfoManager::Instance().BossRaids().GetBossRaidReward(CurRaidType, score);
    // Without an item row the picture stays as it was, but the amount is still written.
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(reward.rewardId)) {
        ResourceManager::SetSprite(RewardImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    std::string text = CommonUI::GetCostText(reward.rewardValue.ToDouble());
    // The bonus goes in brackets after the amount, in its own colour, and is left out when it is
    // 0.
    if (reward.bonusCount > Decimal(0)) {
        text += " (<color=#" + std::string(BONUS_COLOUR) + ">+ " +
                CommonUI::GetCostText(reward.bonusCount.ToDouble()) + "</color>)";
    }
    RewardValueText->SetText(text);
}

// Stops any earlier countdown first, so at most one can reach ConfirmEvent. StopTimer also puts
// the plain label back, which is why the two texts are swapped after it and not before.
void UIBossRaidResultPopup::PlayTimer() {
    StopTimer();
    _timerCts = CancellationSource::Linked({_token});
    Timer(_timerCts->Token());
    _textRemainTime->GetNode().SetActive(true);
    _confirmText->GetNode().SetActive(false);
}

Task<> UIBossRaidResultPopup::Timer(CancellationToken token) {
    co_await ResultCountdown::CountDown(
        _textRemainTime, SharedData().raidConstData->raidResultTimeLimit, [this] { ConfirmEvent(); }, token,
        CONFIRM_IN_TEXT);
}

// May be called at any time and more than once: with no countdown running it just puts the confirm
// label back in place of the remaining time.
void UIBossRaidResultPopup::StopTimer() {
    if (_timerCts && !_timerCts->IsCancellationRequested()) {
        CtsHelper::CancelAndDispose(std::move(_timerCts));
    }
    // Moving out of an optional leaves it engaged, so it is emptied here; otherwise a later call
    // would look at a source already given away.
    _timerCts.reset();
    // The texts are checked because OnClose also comes through here, and they may not be there.
    if (_textRemainTime) {
        _textRemainTime->GetNode().SetActive(false);
    }
    if (_confirmText) {
        _confirmText->GetNode().SetActive(true);
    }
}

void UIBossRaidResultPopup::OnRetryBtnClick() {
    StopTimer();
    Ask(RETRY_QUESTION, RETRY_TEXT, Callback(this, &UIBossRaidResultPopup::Retry));
}

void UIBossRaidResultPopup::OnConfirmBtnClick() {
    StopTimer();
    Ask(CONFIRM_QUESTION, CONFIRM_TEXT, Callback(this, &UIBossRaidResultPopup::ConfirmEvent));
}

void UIBossRaidResultPopup::OnExitBtnClick() {
    StopTimer();
    Ask(EXIT_QUESTION, EXIT_TEXT, Callback(this, &UIBossRaidResultPopup::GoToNormalStage));
}

// Starts the same stage with true where the entrance panel passes false. No clear is made, so the
// score of this fight is given up. If the start is refused, the popup stays and the player can
// still choose another way out.
void UIBossRaidResultPopup::Retry() {
    StartBossRaidErrorType error{};
    if (UserInfoManager::Instance().StageStarts().StartBossRaid(stageId, true, error)) {
        GetNode().SetActive(false);
        return;
    }
    ShowBossRaidErrorNotice(static_cast<int>(error));
}

void UIBossRaidResultPopup::ShowBossRaidErrorNotice(int error) {
    switch (static_cast<StartBossRaidErrorType>(error)) {
        case StartBossRaidErrorType::NONE:
            break;
        case StartBossRaidErrorType::IS_CLEARED_TODAY:
            UINoticeManager::ShowDefaultNotice(NO_ENTRY_LEFT_TEXT);
            break;
        case StartBossRaidErrorType::NOT_ACTIVATE:
            UINoticeManager::ShowDefaultNotice(NOT_OPEN_TEXT);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 에러 타입", error);
            break;
    }
}

// Reached from the countdown's end and from the confirm question. The clear comes first and fills
// in the reward, then the popup hides, and last comes the notice.
void UIBossRaidResultPopup::ConfirmEvent() {
    int64_t rewardId = 0;
    Decimal rewardValue;
    Decimal bonusCount;
    UserInfoManager::Instance().BossRaids().ClearBossRaid(CurRaidType, score, rewardId, rewardValue,
                                                          bonusCount);
    GoToNormalStage();
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(rewardId);
    // An id without an item row, or an amount of 0, gives no notice; the clear has been made all
    // the same.
    if (item && rewardValue > Decimal(0)) {
        UINoticeManager::ShowItemNotice(rewardId, rewardValue,
                                        Localization::Dev(REWARD_NOTICE, Localization::Dev(item->Name)));
    }
}

// Used alone by the exit button, where leaving makes no clear and so brings no reward. A stage
// without rows ends here with the popup still open, though its countdown is stopped.
void UIBossRaidResultPopup::GoToNormalStage() {
    StopTimer();
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    GetNode().SetActive(false);
    // Sends the player to the adventure stage they were on before, through an event and not by a
    // direct call.
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
}

}  // namespace ember
