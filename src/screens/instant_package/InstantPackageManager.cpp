/*
 * Matches reached goals against the package tables, records a new offer in the player's
 * InstantPackageRules, and keeps the icon and its countdown in step with the running offers.
 * TriggerValue is the way in for a goal; it updates the icon and then opens the popup.
 * CheckInstantPackageIcon can be called at any time: it reads the offers afresh, hides the icon or
 * restarts the single countdown, and that countdown calls it again when the oldest offer ends.
 */
#include "screens/instant_package/InstantPackageManager.h"

#include <utility>

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/StageFlow.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "screens/instant_package/UIInstantPackageIcon.h"
#include "screens/instant_package/UIInstantPackagePopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::InstantPackageData;
using vantel::InstantPackageType;

constexpr double TICK_SECONDS = 1;
// Any negative start index makes the popup's SetUI take the last entry, so the caller need not
// know the length.
constexpr int NEWEST = -1;

/// Reset with the other statics, so that the definitions follow the tables that are loaded now.
Resettable<InstantPackageManager> instance;

}  // namespace

InstantPackageManager& InstantPackageManager::Instance() {
    return *instance;
}

const std::map<InstantPackageType, InstantPackageManager::GoalMap>&
InstantPackageManager::StaticDataInstantPackageDic() {
    // Later calls return the same map, so row pointers taken from it stay valid as long as the
    // manager lives.
    if (!_staticDataInstantPackageDic) {
        auto& definitions = _staticDataInstantPackageDic.emplace();
        for (const InstantPackageData& row : SharedData().instantPackageData) {
            // The first row of a goal wins.
            definitions[row.packageType].try_emplace(row.goalValue, row);
        }
    }
    return *_staticDataInstantPackageDic;
}

const InstantPackageData* InstantPackageManager::GetStaticInstantPackageDataByGoalTypeWithValue(
    InstantPackageType type, int64_t value) {
    const auto& definitions = StaticDataInstantPackageDic();
    const auto goals = definitions.find(type);
    if (goals == definitions.end()) {
        return nullptr;
    }
    // The value must match exactly: a definition for goal 10 is not found with 11.
    const auto found = goals->second.find(value);
    return found == goals->second.end() ? nullptr : &found->second;
}

void InstantPackageManager::TriggerValue(InstantPackageType type, int64_t value, bool needSave) {
    const InstantPackageData* definition = GetStaticInstantPackageDataByGoalTypeWithValue(type, value);
    UserInfoManager* user = UserInfoManager::Find();
    if (!definition || !user) {
        return;
    }
    InstantPackageRules& offers = user->InstantPackages();
    // A definition is offered once per account, however its offer ended.
    if (offers.UserInstantPackageDataDic().Contains(definition->id)) {
        return;
    }
    offers.AddInstantPackageData(type, value, needSave);
    CheckInstantPackageIcon();
    // Read after the add, so that the new offer is in the list. The list runs from oldest to
    // newest: with three offers running, the popup opens at index 2.
    std::vector<UserInstantPackageData> active = ActiveInstantPackages();
    if (!active.empty()) {
        const int newest = static_cast<int>(active.size()) - 1;
        OpenInstantPackagePopup(std::move(active), newest);
    }
}

UIInstantPackageIcon* InstantPackageManager::Icon() {
    // The search includes inactive nodes because the icon is itself hidden while no offer runs. It
    // is repeated whenever the reference is empty.
    if (!_instantPackageIcon) {
        _instantPackageIcon = Node::FindComponent<UIInstantPackageIcon>(Inactive::INCLUDE);
    }
    return _instantPackageIcon ? &*_instantPackageIcon : nullptr;
}

void InstantPackageManager::CheckInstantPackageIcon() {
    UIInstantPackageIcon* icon = Icon();
    if (!icon) {
        return;
    }
    std::vector<UserInstantPackageData> active = ActiveInstantPackages();
    if (active.empty()) {
        icon->SetActive(false);
        return;
    }
    const DateTime oldestEnd = active.front().GetEndTime();
    // The offers are taken at the tap: a newer offer may end before the oldest, whose end alone checks again.
    icon->SetOnClick(icon, [] {
        std::vector<UserInstantPackageData> running = ActiveInstantPackages();
        if (running.empty()) {
            Instance().CheckInstantPackageIcon();
            return;
        }
        OpenInstantPackagePopup(std::move(running), NEWEST);
    });
    icon->SetActiveRedDot(false).SetActive(true);
    // An earlier countdown must stop first, or two routines would write the icon's time text.
    _leftTimeCor.StopAndClear();
    icon->StartRoutine(_leftTimeCor, IeUpdateTimeText(oldestEnd));
}

Routine InstantPackageManager::IeUpdateTimeText(DateTime endTime) {
    // The end time is compared with server time on each pass, so the wait between passes adds no
    // drift. An offer with exactly zero time left counts as over.
    while (endTime - TimeManager::ServerTimeKstNow() > TimeSpan{}) {
        if (UIInstantPackageIcon* icon = Icon()) {
            icon->SetLeftTimeText(CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(endTime)));
        }
        co_await WaitSeconds(TICK_SECONDS);
    }
    // The next oldest offer takes over, or the icon hides.
    _leftTimeCor.Clear();
    // The slot had to be cleared first: this call does StopAndClear on it, and would otherwise
    // stop the very routine that is running here.
    CheckInstantPackageIcon();
}

const InstantPackageData* InstantPackageDefinition(int id) {
    const auto& definitions = SharedData().instantPackageData;
    // An id is a position in the table: with 4 definitions, 0 to 3 are found and -1 or 4 gives
    // null. The comparison helper avoids a signed and unsigned mix.
    if (id < 0 || std::cmp_greater_equal(id, definitions.size())) {
        return nullptr;
    }
    return &definitions[static_cast<size_t>(id)];
}

std::vector<UserInstantPackageData> ActiveInstantPackages() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return {};
    }
    // A list that is not there yet counts as empty, which hides the icon instead of failing.
    std::vector<UserInstantPackageData> active =
        user->InstantPackages().GetActivePackageDataList().value_or(std::vector<UserInstantPackageData>{});
    // There is nothing to show or sell for an offer whose package the tables lack.
    std::erase_if(active,
                  [](const UserInstantPackageData& offer) { return !InstantPackageDefinition(offer.ID); });
    return active;
}

void OpenInstantPackagePopup(std::vector<UserInstantPackageData> packages, int startIndex) {
    // If no popup can be pushed, the list is dropped and nothing opens. Otherwise the popup owns
    // its own copy of the offers, which later changes to the player's state do not reach.
    if (Ref<UIInstantPackagePopup> popup = PushPanel<UIInstantPackagePopup>()) {
        popup->SetUI(std::make_shared<std::vector<UserInstantPackageData>>(std::move(packages)), startIndex);
    }
}

void FeatureModels::CheckInstantPackageIcon() {
    InstantPackageManager::Instance().CheckInstantPackageIcon();
}

// The stage id is the goal value, so only a definition whose goalValue equals that id is offered.
void TriggerStageClearPackage(int64_t stageId) {
    InstantPackageManager::Instance().TriggerValue(InstantPackageType::AdventureStageClear, stageId, true);
}

}  // namespace ember
