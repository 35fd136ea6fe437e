/*
 * Reads both values from the shared data on each call and keeps no copy; comparing the player's
 * level with the minimum is left to the caller.
 */
#include "screens/summon_events/SummonEventLocks.h"

#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

bool SummonEventLocks::IsLocked() {
    return SharedData().contentsLock->summonEvent;
}

int SummonEventLocks::MinLevel() {
    return SharedData().gameVariableData->summonEventMinLevel;
}

}  // namespace ember
