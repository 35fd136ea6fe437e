/*
 * Gives the services their default clock, which a subclass may replace.
 */
#include "player/services/PlayerServices.h"

#include "core/time/TimeManager.h"

namespace ember {

DateTime PlayerServices::ServerTimeKstNow() const {
    return TimeManager::ServerTimeKstNow();
}

}  // namespace ember
