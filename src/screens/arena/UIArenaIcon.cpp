#include "screens/arena/UIArenaIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/arena/ArenaCountdowns.h"
#include "screens/arena/UIArenaPanel.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember {
namespace {

constexpr TextId ARENA_NAME_TEXT{11784};
constexpr double REFRESH_SECONDS = 1;

bool IsOpen(bool showNotice) {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA,
                                                                        showNotice);
}

}  // namespace

REGISTER_COMPONENT(UIArenaIcon);

void UIArenaIcon::SetActiveIcon(bool active) {
    if (active) {
        Init();
    } else {
        SetActive(false);
    }
}

void UIArenaIcon::Init() {
    const bool isSwitchedOn = !SharedData().contentsLock->serverArena;
    SetActive(isSwitchedOn);
    if (!isSwitchedOn) {
        return;
    }
    _refresh.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_refresh, Refresh(Ref(this)));
    if (_hasInit) {
        return;
    }
    SetOnClick(this, &UIArenaIcon::OnClick);
    _hasInit = true;
    _redDotFlag = true;
    Task<vantel::ResponseGetServerArenaRecommend> fetch = Player::Arena::AsyncGetServerArenaRecommend();
}

Routine UIArenaIcon::Refresh(Ref<UIArenaIcon> icon) {
    while (icon) {
        icon->RefreshOnce();
        co_await WaitSeconds(REFRESH_SECONDS);
    }
}

void UIArenaIcon::RefreshOnce() {
    if (!IsOpen(false)) {
        return;
    }
    SetActive(ArenaCountdowns::LeftUntil(Player::Arena::SeasonEndTime()) >= TimeSpan::Zero());
    SetLeftTimeText(Localization::Dev(ARENA_NAME_TEXT));
    SetActiveRedDot(_redDotFlag);
}

void UIArenaIcon::OnClick() {
    if (!IsOpen(true)) {
        return;
    }
    if (const Ref<UIArenaPanel> panel = UIManagedPanel::Get<UIArenaPanel>()) {
        panel->Open(UIArenaPanel::TabType::ServerArena, true);
    }
    _redDotFlag = false;
}

}  // namespace ember
