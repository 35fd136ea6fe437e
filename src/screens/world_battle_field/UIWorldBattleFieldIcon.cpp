/*
 * Runs a season countdown on an icon. Init decides from the content lock and the time left whether
 * the icon shows, then starts a routine that rewrites the text and the red dot every second and
 * hides the icon when the season ends. `_leftTimeCor` holds the running countdown, which Init
 * stops before it starts another.
 */
#include "screens/world_battle_field/UIWorldBattleFieldIcon.h"

#include "core/save/SecuredPrefs.h"
#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "player/UserInfoManager.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/battle_field/UISelectBattleFieldPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr TextId CONTENT_NAME_TEXT{15495};
constexpr double TICK_SECONDS = 1;
/// The first use is kept, so that the red dot does not come back each time the game starts.
constexpr const char* USED_PREF_KEY = "world_battle_field_icon_used";

bool IsUsed() {
    // A missing key counts as not yet used, so a new player sees the red dot.
    return SecuredPrefs::HasKey(USED_PREF_KEY) && SecuredPrefs::GetBool(USED_PREF_KEY);
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldIcon);

void UIWorldBattleFieldIcon::SetActiveIcon(bool active) {
    if (active) {
        // Showing goes through Init, not straight to SetActive, because a locked content or a
        // finished season must keep the icon hidden.
        Init();
    } else {
        SetActive(false);
    }
}

void UIWorldBattleFieldIcon::Init() {
    const bool isSwitchedOn = !SharedData().contentsLock->worldBattleField;
    SetActive(isSwitchedOn);
    if (!isSwitchedOn) {
        return;
    }
    // The click handler is attached and the saved flag read once; later calls keep the flag as
    // OnClick left it.
    if (!_hasInit) {
        SetOnClick(this, &UIWorldBattleFieldIcon::OnClick);
        _redDotFlag = !IsUsed();
        _hasInit = true;
    }
    if (WorldBattleField::Status().LeftTimeUntilReset() < TimeSpan::Zero()) {
        SetLeftTimeText(Localization::Dev(CONTENT_NAME_TEXT));
        SetActive(false);
        return;
    }
    SetActive(true);
    // Two countdowns would write to the same text in turn, the older one with its old end time.
    _leftTimeCor.StopAndClear();
    CoroutineManager::Instance().StartRoutine(
        _leftTimeCor, IeUpdateTimeText(Ref(this), WorldBattleField::Status().SeasonEndTime()));
}

// `endTime` is fixed when the routine starts, so a changed season end shows only after another
// Init. The icon is tested again after each wait.
Routine UIWorldBattleFieldIcon::IeUpdateTimeText(Ref<UIWorldBattleFieldIcon> icon, DateTime endTime) {
    while (icon) {
        if (GameExtensions::GetLeftTimeSpan(endTime) <= TimeSpan::Zero()) {
            icon->SetLeftTimeText(Localization::Dev(CONTENT_NAME_TEXT));
            // The routine empties its own slot and then ends by itself, so there is nothing to
            // stop here.
            icon->_leftTimeCor.Clear();
            icon->SetActive(false);
            co_return;
        }
        icon->SetLeftTimeText(Localization::Dev(CONTENT_NAME_TEXT) + "\n" +
                              CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(endTime)));
        icon->UpdateRedDot();
        co_await WaitSeconds(TICK_SECONDS);
    }
}

void UIWorldBattleFieldIcon::UpdateRedDot() {
    // The base leaves it out while the red dot option is off.
    SetActiveRedDot(_redDotFlag);
}

void UIWorldBattleFieldIcon::OnClick() {
    if (!UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::WORLD_BATTLEFIELD,
                                                                      true)) {
        return;
    }
    if (const Ref<UISelectBattleFieldPopup> selection = UIManagedPanel::Get<UISelectBattleFieldPopup>()) {
        selection->Open();
    }
    // A click refused by the content check leaves the dot on. Past that check the use counts, even
    // if the popup was not found, and the saved value is what Init reads after a restart.
    _redDotFlag = false;
    SecuredPrefs::SetBool(USED_PREF_KEY, true);
    UpdateRedDot();
}

}  // namespace ember
