/*
 * Decides at three moments of play whether to open the tracking invitation, and brings up the
 * install attribution on request. The offers share one gate, ShowSpiritBlessingUI, which opens the
 * popup only while the content is unlocked; before it, each looks at the consent state. Only the
 * offer around an ad may come again for a player who was asked before.
 */
#include "player/models/spirit_blessing/SpiritBlessing.h"

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/ports/SpiritBlessing.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SingularEventManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player {
namespace {

/// Without an ads service nobody can be asked, which reads as a consent already given.
int ConsentState() {
    const AdsManager* ads = AdsManager::Find();
    return ads ? ads->GetATTState() : AdsManager::AUTHORIZED_ATT_STATE;
}

bool IsNotAsked() {
    return ConsentState() == SpiritBlessing::NOT_ASKED;
}

bool IsBlessingUnlocked() {
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->Contents().CheckContentsActivate(ContentsLockType::SPIRIT_BLESSING, false);
}

/// The player who has not taken the reward is offered it again after a while.
bool IsReofferDue() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user || user->SpiritBlessing().GetAttApply() || !IsBlessingUnlocked()) {
        return false;
    }
    // The delay counts from the last showing, in Korean server time, and its limit is inclusive:
    // with a delay of 30, 29 minutes are too few and 30 are enough.
    const TimeSpan sinceShown =
        TimeManager::ServerTimeKstNow() - user->Flags().GetLastShowTimeSpiritBlessing();
    return sinceShown.TotalMinutes() >= SharedData().spiritBlessingConstData->reopenPopupDelayMin;
}

void Run(const std::function<void()>& callBack) {
    if (callBack) {
        callBack();
    }
}

}  // namespace

// The callback is handed to the popup; while the content is locked nothing opens and it is not
// called.
bool SpiritBlessing::ShowSpiritBlessingUI(bool isReOpen, std::function<void()> callBack) {
    if (!IsBlessingUnlocked()) {
        return false;
    }
    OpenSpiritBlessingPopup(isReOpen, std::move(callBack));
    return true;
}

void SpiritBlessing::TutorialOpenSpiritBlessingUI(std::function<void()> callBack) {
    UserInfoManager* user = UserInfoManager::Find();
    if (IsNotAsked() && user && user->SpiritBlessing().SpiritBlessingTutorialClearOpen()) {
        ShowSpiritBlessingUI(false, std::move(callBack));
    }
}

void SpiritBlessing::LoadingEndOpenSpiritBlessingUI(std::function<void()> callBack) {
    if (IsNotAsked()) {
        ShowSpiritBlessingUI(false, std::move(callBack));
    }
}

void SpiritBlessing::ADOpenSpiritBlessingUI(std::function<void()> callBack) {
    // The caller goes on at once, so the invitation does not call it a second time.
    if (IsNotAsked() || IsReofferDue()) {
        ShowSpiritBlessingUI(false, {});
    }
    Run(callBack);
}

Task<> SpiritBlessing::InitCheck(std::function<void()> callBack) {
    if (SingularEventManager::IsInitialized()) {
        Run(callBack);
        co_return;
    }
    // Held in the coroutine, the lock lasts over the wait and the callback and ends with the task.
    // When the service is ready already, the return above comes before any locking.
    const InputLock lock;
    SingularEventManager::Sdk().Initialize();
    // Initialize has to come first, as this wait has no time limit.
    co_await WaitUntil(&SingularEventManager::IsInitialized);
    Run(callBack);
}

}  // namespace ember::Player
