/*
 * Runs the timed starter package offers: it opens those whose conditions are met, remembers the
 * running ones and feeds their icons and popup. Times and purchases live in OfferRules, while
 * nowEventIds lists the running offers in the order that the icon slots follow. Init picks up
 * offers whose window is still open; stage clears and the other create calls add new ones through
 * CreateEvent(int) and OpenEvent. SetPurchased takes a bought offer off the list, whereas one
 * whose time ran out stays on it.
 */
#include "player/models/starter_package/StarterPackage.h"

#include <algorithm>
#include <optional>

#include "core/time/TimeManager.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Resettable.h"
#include "player/UserInfoManager.h"
#include "player/ports/PackageScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "session/QXVantelManager.h"
#include "session/vip/VipCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/ContentsLockType.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player::StarterPackage {
namespace {

using vantel::StarterPackageData;

constexpr int NO_PACKAGE = -1;
constexpr int ONE_PACKAGE = 1;

// Holds the packages whose badge was already dismissed, so an id in here means no dot.
Resettable<OrderedSet<int>> showRedDot;
Resettable<std::vector<int>> nowEventIds;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool IsUnlocked() {
    return User().Contents().CheckContentsActivate(ContentsLockType::STARTER_PACKAGE, false);
}

bool IsRunning(int packageId) {
    return std::ranges::find(*nowEventIds, packageId) != nowEventIds->end();
}

/// Not bought, not running, and every package that it waits for bought.
bool MayOpen(const StarterPackageData& row) {
    const OfferRules& offers = User().Offers();
    if (offers.GetStarterPackagePurchase(row.id) || IsRunning(row.id)) {
        return false;
    }
    // An empty condition list passes, so a package that waits for no other is not held back here.
    return std::ranges::all_of(row.purchasePackageCondition,
                               [&offers](int id) { return offers.GetStarterPackagePurchase(id); });
}

bool StageFits(const StarterPackageData& row) {
    return row.stageClearCondition <= 0 || User().Stages().IsClearStage(row.stageClearCondition);
}

void ShowPopup(std::optional<int> packageId) {
    if (packageId) {
        StarterPackageScreens::OpenStarterPackagePopup(*packageId);
    }
}

/// Fills the icon slots with the running offers, in their order, and hides the slots past them.
void RefreshIcons(bool onlyWhileRunning) {
    const int slots = StarterPackageScreens::IconSlotCount();
    for (int slot = 0; slot < slots; ++slot) {
        if (slot >= static_cast<int>(nowEventIds->size())) {
            StarterPackageScreens::SetActiveIcon(slot, false, NO_PACKAGE, false);
            continue;
        }
        const int id = (*nowEventIds)[slot];
        // The two tests differ at the last instant: when now equals the end, IsActiveEvent still
        // says true but no time remains. An offer that fails keeps its slot, so the icons after it
        // do not move up.
        const bool active = !onlyWhileRunning || (IsActiveEvent(id) && !IsEventEnd(id));
        StarterPackageScreens::SetActiveIcon(slot, active, id, GetReddotState(id));
    }
}

}  // namespace

const std::vector<int>& NowEventIds() {
    return *nowEventIds;
}

void Init() {
    if (!IsUnlocked()) {
        return;
    }
    std::optional<int> first;
    for (const StarterPackageData& row : SharedData().starterPackageData) {
        if (IsActiveEvent(row.id) && !IsRunning(row.id)) {
            nowEventIds->push_back(row.id);
            // Keeps the first id found: if rows 3 and 5 both qualify, the popup opens for 3.
            first = first.value_or(row.id);
        }
    }
    ShowPopup(first);
    UIEventManager::Register(UIEventType::EVENT_CLEAR_STAGE, &User(),
                             [](const ClearStageEventData& data) { CreateEventByStageClear(data); });
}

bool IsActiveEvent(int packageId) {
    if (!IsUnlocked() || !User().TrainingMissions().IsLastTrainingMission() ||
        User().Offers().GetStarterPackagePurchase(packageId)) {
        return false;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime start = User().Offers().GetStarterPackageStartTime(packageId);
    const DateTime end = User().Offers().GetStarterPackageEndTime(packageId);
    // The last test rejects a window of no length, which the inclusive bounds would accept at that
    // very instant.
    return start <= now && now <= end && start < end;
}

void CreateEventByStageClear(const ClearStageEventData& data) {
    if (!IsUnlocked()) {
        return;
    }
    std::optional<int> first;
    for (const StarterPackageData& row : SharedData().starterPackageData) {
        // Only the stage just cleared counts here, unlike in StageFits, which accepts one cleared
        // earlier. Clearing stage 20 opens a package that asks for 20, not one that asks for 10.
        const bool stageFits = row.stageClearCondition <= 0 || row.stageClearCondition == data.StageId;
        if (MayOpen(row) && stageFits && CreateEvent(row.id)) {
            first = first.value_or(row.id);
        }
    }
    ShowPopup(first);
}

void CreateEvent() {
    if (!IsUnlocked()) {
        return;
    }
    std::optional<int> first;
    for (const StarterPackageData& row : SharedData().starterPackageData) {
        if (MayOpen(row) && StageFits(row) && CreateEvent(row.id)) {
            first = first.value_or(row.id);
        }
    }
    ShowPopup(first);
}

// The times are stored before OpenEvent, since IsActiveEvent reads them back. With a duration of
// 60 at 12:00 the offer runs until 13:00; an unknown id gets 0 minutes, so start equals end and
// the result is false.
bool CreateEvent(int pEventId) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const StarterPackageData* row = SharedData().starterPackageData.Find(&StarterPackageData::id, pEventId);
    const int minutes = row ? row->eventDuration : 0;
    OfferRules& offers = User().Offers();
    offers.SetStarterPackageStartTime(pEventId, now);
    offers.SetStarterPackageEndTime(pEventId, now + TimeSpan::FromMinutes(minutes));
    return OpenEvent(pEventId);
}

bool OpenEvent(int pEventId) {
    if (!IsActiveEvent(pEventId)) {
        return false;
    }
    nowEventIds->push_back(pEventId);
    RefreshIcons(false);
    return true;
}

bool GetReddotState(int packageId) {
    return !IsEventEnd(packageId) && !showRedDot->Contains(packageId);
}

void UpdateIcon() {
    RefreshIcons(true);
}

bool IsEventEnd(int packageId) {
    return GetRemainTime(packageId) == TimeSpan{};
}

// Clamped at zero, so that IsEventEnd can test for equality.
TimeSpan GetRemainTime(int packageId) {
    const TimeSpan left =
        User().Offers().GetStarterPackageEndTime(packageId) - TimeManager::ServerTimeKstNow();
    return left < TimeSpan{} ? TimeSpan{} : left;
}

// Only reports whether the server accepted; recording the purchase locally is a separate step,
// SetPurchased.
Task<bool> AsyncPurchase(int packageId) {
    const vantel::ResponseBase res =
        co_await QXVantelManager::Instance().Of<VipCalls>().AsyncPurchaseStarterPackage(packageId,
                                                                                        ONE_PACKAGE);
    co_return res.IsSuccess();
}

void SetPurchased(int packageId) {
    // This flag also counts towards packages that name this one in their purchasePackageCondition.
    User().Offers().SetStarterPackagePurchase(packageId);
    std::erase(*nowEventIds, packageId);
}

// Opens one offer at most and shows no popup, where CreateEvent() opens each that qualifies and
// shows the first.
std::optional<int> CreateNextEvent() {
    for (const StarterPackageData& row : SharedData().starterPackageData) {
        if (MayOpen(row) && StageFits(row) && CreateEvent(row.id)) {
            return row.id;
        }
    }
    return std::nullopt;
}

void CheckEventRedDot(int packageId) {
    showRedDot->Add(packageId);
}

}  // namespace ember::Player::StarterPackage
