#include "player/PlayerState.h"
#include "player/models/orbs/OrbSets.h"
#include "player/rules/orbs/OrbRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

int GetOrbSetLevel(const PlayerState& state, int orbSetId) {
    // The rule is made on first use, which is no change of the state.
    const int count = const_cast<PlayerState&>(state).Rule<OrbRules>().OrbSetMap().ValueOr(orbSetId, 0);
    const auto& sets = SharedData().orbSetData;
    if (orbSetId < 0 || static_cast<size_t>(orbSetId) >= sets.size()) {
        return 0;
    }
    const std::vector<int>& steps = sets[orbSetId].openOrbCount;
    // The set's parameters go by the orbs counted, once its first step is reached.
    return !steps.empty() && count >= steps.front() ? count : 0;
}

}  // namespace ember
