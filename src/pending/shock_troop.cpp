/*
 * Reports shock troop id 0 on every call, whatever the session contains.
 */
#include "session/QXVantelManager.h"

namespace ember {

int QXVantelManager::ShockTroopId() const {
    return 0;
}

}  // namespace ember
