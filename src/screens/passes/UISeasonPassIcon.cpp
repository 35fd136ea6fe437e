#include "screens/passes/UISeasonPassIcon.h"

#include <algorithm>

#include "core/singletons/CoroutineManager.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr double RED_DOT_SECONDS = 1;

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
    _redDotRoutine.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_redDotRoutine, RefreshRedDot(Ref(this)));
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UISeasonPassIcon::OnClick);
    }
    SetActive(true);
}

void UISeasonPassIcon::OnClick() {
    if (PushPanel<UISeasonPassPopup>()) {
        _redDotFlag = false;
    }
}

bool UISeasonPassIcon::GetSeasonPassRedDotState() const {
    const Ref<UISeasonPassPopup> popup = UIManagedPanel::Get<UISeasonPassPopup>();
    return (popup && popup->GetRedDotValue()) || HasUnseenDemonPass() ||
           *Player::SeasonPass::CanReceiveReward || Player::Vip::CanReceiveDailyReward() || _redDotFlag;
}

Routine UISeasonPassIcon::RefreshRedDot(Ref<UISeasonPassIcon> icon) {
    while (icon) {
        icon->SetActiveRedDot(icon->GetSeasonPassRedDotState());
        co_await WaitSeconds(RED_DOT_SECONDS);
    }
}

}  // namespace ember
