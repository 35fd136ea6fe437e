#pragma once

#include <string>

#include "backend/framework/Context.h"
#include "engine/json/Fields.h"
#include "tables/shared/SharedTable.h"

namespace ember::vantel {
struct BagExpansionData;
}

/// A bag that grows by paid steps, as the rows of its expansion table give them: the orbs' and the beast
/// demons'.
namespace ember::backend::BagSteps {

/// A bag whose table has no rows holds this many.
constexpr int DEFAULT_CAPACITY = 50;

/// The room of a bag at the step.
int CapacityAt(const vantel::Table<vantel::BagExpansionData>& steps, int step);

/// Grows a bag by `upgradeCount` steps.
struct ExpandBody {
    int upgradeCount = 0;

    void Describe(Fields& f) { f.Required("upgradeCount", upgradeCount); }
};

/// The character pays for `count` steps from `step` on, each at the price of the row that it leaves. The last
/// row, and a row that costs nothing, are not left: they refuse with `atLargest`.
void PaySteps(Context& context, int characterId, const vantel::Table<vantel::BagExpansionData>& steps,
              int step, int count, const std::string& atLargest);

}  // namespace ember::backend::BagSteps
