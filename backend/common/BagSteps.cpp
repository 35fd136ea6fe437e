/*
 * Reads a bag's capacity from its expansion table and charges a character for growing it, row by
 * row.
 */
#include "backend/common/BagSteps.h"

#include "backend/common/Currencies.h"
#include "backend/framework/Refusal.h"
#include "tables/shared/ItemGrowthRows.h"

namespace ember::backend {

int BagSteps::CapacityAt(const vantel::Table<vantel::BagExpansionData>& steps, int step) {
    return steps.empty() ? DEFAULT_CAPACITY : steps.Clamped(step).bagCount;
}

void BagSteps::PaySteps(Context& context, int characterId,
                        const vantel::Table<vantel::BagExpansionData>& steps, int step, int count,
                        const std::string& atLargest) {
    for (int paid = 0; paid < count; ++paid) {
        const int k = step + paid;
        // With three rows, two steps from step 1 pay row 1, then refuse at row 2, the last. The
        // first payment is already made by then, so the caller's transaction has to undo it.
        if (k + 1 >= static_cast<int>(steps.size()) || steps[k].costValue < 1) {
            throw Refusal::ByRule(atLargest);
        }
        Currencies::Spend(context, characterId, steps[k].costKey, steps[k].costValue);
    }
}

}  // namespace ember::backend
