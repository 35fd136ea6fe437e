#include "screens/time_deal/UITimeDealPackageIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/time_deal/TimeDealManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId LEVEL_NEEDED_TEXT{10029};
constexpr double RED_DOT_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UITimeDealPackageIcon);

void UITimeDealPackageIcon::SetActiveIcon(bool active) {
    if (!active) {
        SetActive(false);
        return;
    }
    SetUp();
}

void UITimeDealPackageIcon::SetUp() {
    if (TimeDealManager::IsLocked()) {
        SetActive(false);
        return;
    }
    _redDotRoutine.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_redDotRoutine, RedDotRoutine(Ref(this)));
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UITimeDealPackageIcon::OnClick);
    }
    _redDotFlag = true;
    SetActive(true);
}

void UITimeDealPackageIcon::OnClick() {
    const int minLevel = TimeDealManager::MinLevel();
    if (UserInfoManager::Instance().Character().GetUserLevel() < minLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_NEEDED_TEXT, minLevel));
        return;
    }
    if (HasTimedealPopup()) {
        OpenTimedealPopup();
        _redDotFlag = false;
    }
}

Routine UITimeDealPackageIcon::RedDotRoutine(Ref<UITimeDealPackageIcon> icon) {
    while (icon) {
        icon->SetActiveRedDot(icon->_redDotFlag);
        co_await WaitSecondsRealtime(RED_DOT_SECONDS);
    }
}

}  // namespace ember
