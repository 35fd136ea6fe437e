/*
 * Takes the characters with the lowest stages and notes the furthest stage that `Progress` gives
 * for them.
 */
#include "tests/support/WorldCrowd.h"

#include <algorithm>

#include "backend/common/Progress.h"
#include "backend/framework/Context.h"
#include "backend/framework/Database.h"

namespace ember::backend {

WorldCrowd LeastAdvanced(Context& context, int count) {
    WorldCrowd crowd;
    // Equal stages go by character, so the same table gives the same crowd.
    for (const Row& row : context.db.Rows(
             "SELECT character FROM world_characters ORDER BY stage, character LIMIT ?", {count})) {
        const int character = row.Int("character");
        crowd.characters.push_back(character);
        crowd.furthestStage = std::max(crowd.furthestStage, Progress::StageOf(context, character));
    }
    return crowd;
}

}  // namespace ember::backend
