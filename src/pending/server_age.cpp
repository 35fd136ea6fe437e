/*
 * Takes the present KST server time as the creation time, so an age measured from it is about zero
 * and later calls return later times.
 */
#include "core/time/TimeManager.h"
#include "tables/ports/ServerAge.h"

namespace ember {

DateTime GetServerCreatedTimeKST() {
    return TimeManager::ServerTimeKstNow();
}

}  // namespace ember
