/*
 * Starts speed mode from a tap, after a rewarded ad or directly when the ad pass is active.
 * OnClickSpeedMode filters the tap by time and by uses left, and both ways end in UpdateSpeedMode,
 * which starts the mode, applies its speed and closes the popup. The time of the last tap is
 * static, so it outlives any one popup.
 */
#include "screens/speed_mode/UISpeedModePopup.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "tables/shared/PassRows.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId NO_USE_LEFT_TEXT{16086};

SpeedModeRules& SpeedMode() {
    return UserInfoManager::Instance().SpeedMode();
}

}  // namespace

REGISTER_COMPONENT(UISpeedModePopup);

void UISpeedModePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonSpeedMode", _buttonSpeedMode);
    b("_buttonClose", _buttonClose);
    b("_textRemainCount", _textRemainCount);
    b("_buttonPurchasePass", _buttonPurchasePass);
    b("_goPassGuide", _goPassGuide);
}

void UISpeedModePopup::OnOpen() {
    Init();
    RefreshUI();
}

void UISpeedModePopup::Init() {
    if (_init) {
        return;
    }
    // The buttons are wired once; the counts and the way to the pass are drawn again on each open.
    _init = true;
    _buttonClose->SetOnClick(this, &UISpeedModePopup::OnClickClose);
    _buttonSpeedMode->SetOnClick(this, &UISpeedModePopup::OnClickSpeedMode);
    _buttonPurchasePass->SetOnClick(this, &UISpeedModePopup::OnClickPassGuide);
}

void UISpeedModePopup::RefreshUI() {
    const SpeedModeRules& speedMode = SpeedMode();
    _textRemainCount->SetText(CountGauge::Pair(static_cast<int64_t>(speedMode.GetSpeedModeRemainCount()),
                                               static_cast<int64_t>(speedMode.GetSpeedModeMaxCount())));
    // The way to the pass stays hidden until the season pass screens are built.
    const bool offersPass = !Player::SeasonPass::HasSeasonPass(vantel::SeasonPassType::Special) &&
                            MainEntries::SideButton(SideButtonType::SEASON_PASS_GUIDE);
    _goPassGuide->SetActive(offersPass);
}

void UISpeedModePopup::OnClickSpeedMode() {
    const DateTime now = Clock::Now();
    std::optional<DateTime>& last = *LastClickTime;
    if (!last) {
        // With no earlier tap, one is placed exactly a gap ago. The difference is then 1 second,
        // which is not below the gap, so the first tap passes.
        last = now.AddSeconds(-CLICK_GAP_SECONDS);
    }
    // The absolute value covers a device clock that was set back: an hour back gives -3600
    // seconds, which would stay below the gap for that whole hour, whereas 3600 passes.
    if (std::abs((now - *last).TotalSeconds()) < CLICK_GAP_SECONDS) {
        return;
    }
    // Checked before the ad, so that nobody watches one with no use left. This return comes before
    // the time is stored, so such a tap does not hold up the next.
    if (SpeedMode().GetSpeedModeRemainCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NO_USE_LEFT_TEXT);
        return;
    }
    last = now;
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        UpdateSpeedMode();
        return;
    }
    AdsManager::Instance().ShowAd(Callback(this,
                                           [this](AdNetworkErrorType error, const std::string& message) {
                                               // An ad that ends in an error starts nothing. Its
                                               // message is shown and the popup stays open for
                                               // another try.
                                               if (error != AdNetworkErrorType::NONE) {
                                                   UINoticeManager::ShowDefaultNotice(message);
                                                   return;
                                               }
                                               UpdateSpeedMode();
                                           }),
                                  false, LogAdType::speedMode);
}

void UISpeedModePopup::UpdateSpeedMode() {
    // The mode is started before its speed is read, so that the time scale is set from the rules
    // as they stand after the start.
    SpeedMode().StartSpeedMode();
    Time::SetTimeScale(SpeedMode().GetGameSpeed());
    OnClickClose();
}

void UISpeedModePopup::OnClickPassGuide() {
    // The entry may be empty, in which case the tap does nothing; RefreshUI hides the way to the
    // pass by the same test.
    if (const MainEntries::Opener& open = MainEntries::SideButton(SideButtonType::SEASON_PASS_GUIDE)) {
        open({});
    }
}

void UISpeedModePopup::OnClickClose() {
    // An ad pays a moment after it has gone, when this popup may be closed and another on top.
    CloseWithAbove();
}

}  // namespace ember
