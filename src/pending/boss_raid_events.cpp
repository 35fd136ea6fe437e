/*
 * Counts nothing when a boss raid is cleared.
 */
#include "player/ports/BossRaidEvents.h"

namespace ember {

void CountBossRaidClearForBeastDemonEvent() {}

}  // namespace ember
