/*
 * Shows or hides the shortcut and keeps its red dot in step with the deals last opened, whose
 * fingerprint is kept in the preferences. Each showing restarts a once-a-second routine that
 * copies the flag to the dot; the set-up computes the flag, and a click that opens the popup
 * clears it. The fingerprint has to be given before the icon is shown, because the set-up compares
 * it with the stored one.
 */
#include "screens/time_deal/UITimeDealPackageIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "engine/platform/Preferences.h"
#include "player/UserInfoManager.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/time_deal/TimeDealManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId LEVEL_NEEDED_TEXT{10029};
constexpr double RED_DOT_SECONDS = 1;
/// The fingerprint of the deals that the player last opened, kept across starts of the game. None is
/// stored as that of no deals, which never shows the icon.
constexpr const char* OPENED_DEALS_KEY = "TimeDeal_Opened_Deals";

bool AreDealsOpened(int fingerprint) {
    return Preferences::GetInt(OPENED_DEALS_KEY, TimeDealManager::emptyHash) == fingerprint;
}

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
    // Stopped first, so that repeated showings do not leave several routines writing the same dot.
    _redDotRoutine.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_redDotRoutine, RedDotRoutine(Ref(this)));
    // The set-up runs at every showing, but the click handler is attached once.
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UITimeDealPackageIcon::OnClick);
    }
    _redDotFlag = !AreDealsOpened(_dealsFingerprint);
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
        Preferences::SetInt(OPENED_DEALS_KEY, _dealsFingerprint);
    }
}

Routine UITimeDealPackageIcon::RedDotRoutine(Ref<UITimeDealPackageIcon> icon) {
    // The reference is tested each round, so the routine ends by itself once the icon is gone.
    while (icon) {
        icon->SetActiveRedDot(icon->_redDotFlag);
        co_await WaitSecondsRealtime(RED_DOT_SECONDS);
    }
}

}  // namespace ember
