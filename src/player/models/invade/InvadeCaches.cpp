/*
 * Derives the raid values that are not stored ready to read: what is left of a limit, and times
 * from the texts the caches keep. Those texts go through KstOfUtcTextOrNow at each reading, and no
 * converted time is stored. The two UpdateInvadeCount methods overwrite the numbers that the
 * getters read afterwards.
 */
#include "player/models/invade/InvadeCaches.h"

#include <algorithm>

#include "core/time/TimeLeft.h"

namespace ember::Player {

namespace {

// The floor of 0 covers a count above its limit: 2 of 5 leaves 3, while 7 of 5 would give -2 and
// yields 0. The initial 0 of 0 also leaves 0.
int Left(int count, int limit) {
    return std::max(0, limit - count);
}

}  // namespace

int InvadeStatusCache::LeftInvadeServerCount() const {
    return Left(invadeServerCount, invadeServerLimitCount);
}

int InvadeStatusCache::LeftInvadeWorldCount() const {
    return Left(invadeWorldCount, invadeWorldLimitCount);
}

DateTime InvadeStatusCache::InvadeCoolDownEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(invadeCoolDownEndTime);
}

DateTime InvadeStatusCache::WorldInvadeCoolDownEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(worldInvadeCoolDownEndTime);
}

// Overwrites all eight fields together. The four leading numbers are plain ints, so swapped
// arguments would still compile: each count comes before its limit, server before world.
void InvadeStatusCache::UpdateInvadeCount(int serverCount, int serverLimitCount, int worldCount,
                                          int worldLimitCount, bool inCoolDown, std::string coolDownEndTime,
                                          bool inWorldCoolDown, std::string worldCoolDownEndTime) {
    invadeServerCount = serverCount;
    invadeServerLimitCount = serverLimitCount;
    invadeWorldCount = worldCount;
    invadeWorldLimitCount = worldLimitCount;
    isInInvadeCoolDown = inCoolDown;
    invadeCoolDownEndTime = std::move(coolDownEndTime);
    isInWorldInvadeCoolDown = inWorldCoolDown;
    worldInvadeCoolDownEndTime = std::move(worldCoolDownEndTime);
}

DateTime InvadeMyStatusCache::InvadeEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(Data().invadeEndTime);
}

void InvadeMyStatusCache::UpdateInvadeCount(int serverCount, int serverLimitCount, int worldCount,
                                            int worldLimitCount) {
    invadeServerCount = serverCount;
    invadeServerLimitCount = serverLimitCount;
    invadeWorldCount = worldCount;
    invadeWorldLimitCount = worldLimitCount;
}

DateTime WorldInvadeStatusCache::StartTime() const {
    // Without a record the optional must not be dereferenced, so an empty text goes to the helper
    // instead.
    return GameExtensions::KstOfUtcTextOrNow(HasData() ? userStatus->startTime : std::string{});
}

DateTime WorldInvadeStatusCache::EndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(HasData() ? userStatus->endTime : std::string{});
}

}  // namespace ember::Player
