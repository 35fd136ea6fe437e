#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "tables/shared/ShopRows.h"

namespace ember {

class UIInstantPackageIcon;
struct UserInstantPackageData;

/// Turns a goal that the player reaches into a package offered for a while. The offers live in the player's
/// state; this keeps the definitions by goal, drives the main screen's icon, and opens the popup on a new
/// offer.
class InstantPackageManager {
public:
    static InstantPackageManager& Instance();

    /// The first definition of the table for that goal, or none.
    const vantel::InstantPackageData* GetStaticInstantPackageDataByGoalTypeWithValue(
        vantel::InstantPackageType type, int64_t value);
    /// Offers the goal's package once per account and opens the popup on the newest offer.
    void TriggerValue(vantel::InstantPackageType type, int64_t value, bool needSave);
    /// Shows the icon while an offer runs, counting down the oldest one.
    void CheckInstantPackageIcon();

private:
    using GoalMap = std::map<int64_t, vantel::InstantPackageData>;

    const std::map<vantel::InstantPackageType, GoalMap>& StaticDataInstantPackageDic();
    UIInstantPackageIcon* Icon();
    Routine IeUpdateTimeText(DateTime endTime);

    /// Built on first use and kept, as the offers made from it are.
    std::optional<std::map<vantel::InstantPackageType, GoalMap>> _staticDataInstantPackageDic;
    Ref<UIInstantPackageIcon> _instantPackageIcon;
    RoutineSlot _leftTimeCor;
};

/// The definition of an offer's package, which sits at the table position of its id; none when a save names
/// one that the tables lack.
const vantel::InstantPackageData* InstantPackageDefinition(int id);

/// The running offers that the tables define, oldest first; empty before the player's list is built.
std::vector<UserInstantPackageData> ActiveInstantPackages();

/// Pushes the popup on the offers, showing the one at `startIndex`; -1 shows the newest.
void OpenInstantPackagePopup(std::vector<UserInstantPackageData> packages, int startIndex);

}  // namespace ember
