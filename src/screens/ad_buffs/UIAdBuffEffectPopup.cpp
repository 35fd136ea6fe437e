/*
 * Offers a pair of buffs, gold and experience, for watching an ad, and shows the time left on the
 * button that starts it. Drawing fills the texts and keeps a timer routine going while the buff
 * runs. A click is refused during that time; otherwise it goes through the ads manager to Grant,
 * which adds both buffs and leaves the popup. The experience buff speaks for the pair: it alone is
 * asked whether the bonus runs and for how long.
 */
#include "screens/ad_buffs/UIAdBuffEffectPopup.h"

#include <memory>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "services/ads/AdsManager.h"
#include "tables/GameVariables.h"
#include "tables/types/MissionType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

using enum BuffEffectType;

constexpr TextId GOLD_BONUS_TEXT{10404};
constexpr TextId EXP_BONUS_TEXT{10347};
constexpr TextId DESC_TEXT{10470};
constexpr TextId WATCH_TEXT{10603};
constexpr TextId REMAIN_TEXT{10192};
constexpr TextId ALREADY_RUNNING_TEXT{9982};
constexpr TextId GRANTED_TEXT{9549};
constexpr double TIMER_SECONDS = 1;

BuffRules& Buffs() {
    return UserInfoManager::Instance().Buffs();
}

}  // namespace

REGISTER_COMPONENT(UIAdBuffEffectPopup);

void UIAdBuffEffectPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("GoldBuffText", GoldBuffText);
    b("ExpBuffText", ExpBuffText);
    b("DescText", DescText);
    b("WatchAdBtn", WatchAdBtn);
    b("watchLabel", watchLabel);
    b("LoadingObj", LoadingObj);
    b.Handler("OnWatchBtnClick", &UIAdBuffEffectPopup::OnWatchBtnClick);
}

void UIAdBuffEffectPopup::RefreshUI() {
    ShowBuff();
    LoadingObj->SetActive(false);
}

void UIAdBuffEffectPopup::ShowBuff() {
    GoldBuffText->SetText(
        Localization::Dev(GOLD_BONUS_TEXT, BuffRules::GetBuffEffectValue(AD_GOLD_AMOUNT_UP)));
    ExpBuffText->SetText(Localization::Dev(EXP_BONUS_TEXT, BuffRules::GetBuffEffectValue(AD_EXP_UP)));
    DescText->SetText(Localization::Dev(DESC_TEXT, GameVariables::BuffEffectAdTimeMin));
    // The routine loops without an end of its own, so it is stopped here once the buff is gone.
    // One that already runs is left alone, as a restart at each redraw would begin its one-second
    // wait anew.
    if (!Buffs().HasBuffEffect(AD_EXP_UP)) {
        timerRoutine.StopAndClear();
    } else if (!timerRoutine.IsRunning()) {
        RestartRoutine(timerRoutine, RefreshEachSecond());
    }
    // The routine waits before its first update, so the label is written here to be right at once.
    UpdateTimeText();
}

Routine UIAdBuffEffectPopup::RefreshEachSecond() {
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        UpdateTimeText();
    }
}

void UIAdBuffEffectPopup::UpdateTimeText() {
    const int64_t remain = Buffs().GetBuffEffectRemainTime(AD_EXP_UP);
    if (remain < 1) {
        watchLabel->SetText(Localization::Dev(WATCH_TEXT));
    } else {
        watchLabel->SetText(Localization::Dev(REMAIN_TEXT, CommonUI::GetRemainTimeText(remain)));
    }
    WatchAdBtn->DoClick(remain == 0);
}

void UIAdBuffEffectPopup::OnWatchBtnClick() {
    if (Buffs().HasBuffEffect(AD_EXP_UP)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_RUNNING_TEXT);
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    // Pass holders reach Grant without the loading sign and the input lock, which serve only the
    // wait for an ad.
    if (Buffs().IsAdPassActivated()) {
        ads.IsAdPassActivatedEvent(Callback(this, &UIAdBuffEffectPopup::Grant));
        return;
    }
    LoadingObj->SetActive(true);
    // Held by the completion, so that the input is free again however the ad ends.
    auto lock = std::make_shared<InputLock>();
    ads.ShowAd(Callback(this,
                        [this, lock](AdNetworkErrorType error, const std::string& message) {
                            LoadingObj->SetActive(false);
                            if (error != AdNetworkErrorType::NONE) {
                                UINoticeManager::ShowDefaultNotice(message);
                                // Leaves before Grant, so a failed ad adds no buff and counts for
                                // no mission, and the popup stays open for another try.
                                return;
                            }
                            Grant();
                        }),
               /*isForce=*/false, LogAdType::buff);
}

void UIAdBuffEffectPopup::Grant() {
    UINoticeManager::ShowDefaultNotice(GRANTED_TEXT);
    // The two must be added together: with gold alone, the checks on AD_EXP_UP would still find
    // nothing running and offer the ad again.
    Buffs().AddBuffEffect(AD_EXP_UP);
    Buffs().AddBuffEffect(AD_GOLD_AMOUNT_UP);
    // Both ways of a click end in Grant, so the ad pass moves the daily ad mission on as well,
    // with no ad watched.
    UserInfoManager::Instance().DayMissions().AddMissionValue(MissionType::WATCH_AD, 1);
    OnBackBtnClick();
}

}  // namespace ember
