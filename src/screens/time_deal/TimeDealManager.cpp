/*
 * Polls the backend for time deals and turns each answer into one number, which decides whether
 * the main screen's icon is set up, left as it is or hidden. The routine begins in OnStart, waits
 * for the shared tables and then for the player's level, and ends there if the contents lock is
 * set. After that each round compares the new fingerprint with the last one, so the icon is set up
 * again only when the number differs.
 */
#include "screens/time_deal/TimeDealManager.h"

#include <numeric>

#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/time_deal/UITimeDealPackageIcon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/time_deal/TimeDealCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

/// The sum of the product ids: a changed set of deals gives another.
int FingerprintOf(const vantel::ResponseGetTimeDealProduct& answer) {
    // An empty list needs a value of its own, as its sum would be 0; ids 12 and 30 give 42.
    if (answer.products.empty()) {
        return TimeDealManager::emptyHash;
    }
    return std::accumulate(
        answer.products.begin(), answer.products.end(), 0,
        [](int sum, const vantel::TimeDealProductDto& product) { return sum + product.id; });
}

}  // namespace

REGISTER_COMPONENT(TimeDealManager);

bool TimeDealManager::IsLocked() {
    return SharedData().contentsLock->timedeal;
}

int TimeDealManager::MinLevel() {
    return SharedData().gameVariableData->timeDealMinLevel;
}

void TimeDealManager::OnStart() {
    StartRoutine(checkLoop, AsyncTimeDealCheck());
}

UITimeDealPackageIcon* TimeDealManager::Icon() {
    // The search is repeated at each call until an icon is found, and callers skip a null.
    if (!timeDealIcon) {
        timeDealIcon = Node::FindComponent<UITimeDealPackageIcon>();
    }
    return timeDealIcon ? &*timeDealIcon : nullptr;
}

void TimeDealManager::SetActiveTimeDeal(bool active) {
    if (UITimeDealPackageIcon* icon = Icon()) {
        icon->SetActiveIcon(active);
    }
}

/// A fetch that fails is taken as a refusal, which shows no deals, and the loop goes on. The scene may start
/// before the tables arrive, so the loop reads nothing of them until then.
Routine TimeDealManager::AsyncTimeDealCheck() {
    SetActiveTimeDeal(false);
    co_await WaitUntil([] { return vantel::VantelStaticData::Get().HasShared(); });
    // Lock and delay are read once, so the routine keeps these values for as long as it runs.
    const bool locked = IsLocked();
    const double delaySeconds = SharedData().gameVariableData->timeDealCheckDelay;
    co_await WaitUntil([] { return UserInfoManager::Instance().Character().GetUserLevel() >= MinLevel(); });
    if (locked) {
        co_return;
    }
    while (true) {
        const vantel::ResponseGetTimeDealProduct answer = co_await vantel::RefusedWhenUnanswered(
            QXVantelManager::Instance().Of<TimeDealCalls>().AsyncGetTimeDealProduct());
        const int fingerprint = FingerprintOf(answer);
        if (fingerprint == emptyHash) {
            SetActiveTimeDeal(false);
        } else if (fingerprint != _lastHash) {
            // The fingerprint goes in before the icon is shown, since the icon's set-up reads it
            // to decide on the red dot.
            if (UITimeDealPackageIcon* icon = Icon()) {
                icon->SetDealsFingerprint(fingerprint);
            }
            SetActiveTimeDeal(true);
        }
        // Stored for an empty answer too, so the same deals coming back after a gap count as a
        // change and show the icon again.
        _lastHash = fingerprint;
        co_await WaitSecondsRealtime(delaySeconds);
    }
}

}  // namespace ember
