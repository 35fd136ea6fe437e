/*
 * Draws the pass list's shortcut and works out its red dot. SetActiveIcon(true) runs Init, which
 * attaches the click once, shows the icon and calls Redraw; the dot is computed anew there from
 * the pass popup, the pass models and the VIP model.
 */
#include "screens/passes/UISeasonPassIcon.h"

#include <algorithm>

#include "player/UserInfoManager.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The demon growth pass is open and has never been looked at.
bool HasUnseenDemonPass() {
    const auto& caches = *Player::MissionPass::MissionPassCaches;
    const bool hasDemonPass = std::ranges::any_of(caches, [](const auto& cache) {
        return cache->IsOpen() && cache->MissionPassType() == vantel::MissionPassType::DemonGrowth;
    });
    return hasDemonPass && !UserInfoManager::Instance().Flags().GetCheckVisitDemonPass();
}

}  // namespace

REGISTER_COMPONENT(UISeasonPassIcon);

void UISeasonPassIcon::SetActiveIcon(bool active) {
    if (active) {
        Init();
    } else {
        SetActive(false);
    }
}

void UISeasonPassIcon::Init() {
    if (!_hasInit) {
        // Init runs each time the icon is shown, so the flag keeps the click handler from being
        // attached again.
        _hasInit = true;
        SetOnClick(this, &UISeasonPassIcon::OnClick);
    }
    SetActive(true);
    Redraw();
    CountAsDrawn();
}

void UISeasonPassIcon::OnClick() {
    if (PushPanel<UISeasonPassPopup>()) {
        _redDotFlag = false;
    }
}

bool UISeasonPassIcon::GetSeasonPassRedDotState() const {
    // Without a popup instance its mission pass check is left out, and the other sources alone
    // decide.
    const Ref<UISeasonPassPopup> popup = UIManagedPanel::Get<UISeasonPassPopup>();
    return (popup && popup->GetRedDotValue()) || HasUnseenDemonPass() ||
           *Player::SeasonPass::CanReceiveReward || Player::Vip::CanReceiveDailyReward() || _redDotFlag;
}

void UISeasonPassIcon::Redraw() {
    SetActiveRedDot(GetSeasonPassRedDotState());
}

}  // namespace ember
