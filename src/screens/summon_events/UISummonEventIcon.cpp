/*
 * Shows the shortcut, ties its red dot to a flag and opens the summon events on a tap. Init starts
 * a routine that copies the flag to the dot once a second, so the other methods change the flag
 * and leave the drawing to the routine.
 */
#include "screens/summon_events/UISummonEventIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/summon_events/SummonEventLocks.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr double RED_DOT_SECONDS = 1;
constexpr TextId OPENS_AT_LEVEL_TEXT{10029};

}  // namespace

REGISTER_COMPONENT(UISummonEventIcon);

void UISummonEventIcon::SetActiveIcon(bool active) {
    if (active) {
        Init();
    } else {
        SetActive(false);
    }
}

void UISummonEventIcon::Init() {
    // Checked here and not just by callers, because the list popup calls Init directly after a
    // wait.
    if (SummonEventLocks::IsLocked()) {
        SetActive(false);
        return;
    }
    // Init can run many times; stopping the earlier routine keeps a single loop on the dot.
    _redDotRoutine.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_redDotRoutine, RefreshRedDot(Ref(this)));
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UISummonEventIcon::OnClick);
    }
    _redDotFlag = true;
    SetActive(true);
}

void UISummonEventIcon::OnClick() {
    const int minLevel = SummonEventLocks::MinLevel();
    if (UserInfoManager::Instance().Character().GetUserLevel() < minLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(OPENS_AT_LEVEL_TEXT, minLevel));
        return;
    }
    if (const Ref<UISummonEventListPopup> list = UIManagedPanel::Get<UISummonEventListPopup>()) {
        list->CheckSummonEvent(true, true);
        _redDotFlag = false;
    }
}

Routine UISummonEventIcon::RefreshRedDot(Ref<UISummonEventIcon> icon) {
    // Tested again after each wait, so the loop ends once the ref holds no icon.
    while (icon) {
        icon->SetActiveRedDot(icon->_redDotFlag);
        co_await WaitSeconds(RED_DOT_SECONDS);
    }
}

}  // namespace ember
