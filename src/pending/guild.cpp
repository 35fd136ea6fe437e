/*
 * Reports guild id 0 for the session at all times, independent of its contents.
 */
#include "session/QXVantelManager.h"

namespace ember {

int QXVantelManager::GuildId() const {
    return 0;
}

}  // namespace ember
