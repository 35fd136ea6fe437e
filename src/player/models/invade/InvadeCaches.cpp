#include "player/models/invade/InvadeCaches.h"

#include <algorithm>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"

namespace ember::Player {

namespace {

/// A server time in Korean time; a missing one reads as now, so that no time is left.
DateTime KoreanTimeOf(const std::string& isoText) {
    if (isoText.empty()) {
        return TimeManager::ServerTimeKstNow();
    }
    return GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(isoText));
}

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
    return KoreanTimeOf(invadeCoolDownEndTime);
}

DateTime InvadeStatusCache::WorldInvadeCoolDownEndTime() const {
    return KoreanTimeOf(worldInvadeCoolDownEndTime);
}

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
    return KoreanTimeOf(Data().invadeEndTime);
}

void InvadeMyStatusCache::UpdateInvadeCount(int serverCount, int serverLimitCount, int worldCount,
                                            int worldLimitCount) {
    invadeServerCount = serverCount;
    invadeServerLimitCount = serverLimitCount;
    invadeWorldCount = worldCount;
    invadeWorldLimitCount = worldLimitCount;
}

DateTime WorldInvadeStatusCache::StartTime() const {
    return KoreanTimeOf(HasData() ? userStatus->startTime : std::string{});
}

DateTime WorldInvadeStatusCache::EndTime() const {
    return KoreanTimeOf(HasData() ? userStatus->endTime : std::string{});
}

}  // namespace ember::Player
