/*
 * Answers the questions that other parts of the program ask about raids, from the state that
 * Player::Invade keeps, so that they need not know its caches. It also passes the start-up call on
 * to Invade::Init.
 */
#include "player/models/invade/Invade.h"
#include "player/ports/Invasion.h"
#include "player/ports/StartUpFeatures.h"

namespace ember {

namespace {

/// A start that the server refused began no fight.
bool HasDefenceFight(const vantel::DemonTownInvadeDefenseBattleStatusDto& start) {
    return start.IsSuccess() && !start.invadeUuid.empty();
}

}  // namespace

// The result lives in one static object that is filled again on each call, so a kept reference
// shows the values of the latest call.
const DemonTownInvadeDefenseBattleStatus& InvadeDefenseBattleStatus() {
    static DemonTownInvadeDefenseBattleStatus status;
    const vantel::DemonTownInvadeDefenseBattleStatusDto& start =
        *Player::Invade::DemonTownInvadeDefenseBattleStatus;
    status = HasDefenceFight(start)
                 ? DemonTownInvadeDefenseBattleStatus{start.invaderDebuffCount, start.invaderHpRatio,
                                                      start.isInvaderActivePass}
                 : DemonTownInvadeDefenseBattleStatus{};
    return status;
}

int GetWorldInvadeSeasonId() {
    const std::shared_ptr<Player::WorldInvadeStatusCache>& season =
        *Player::Invade::WorldInvadeSeasonStatusCache;
    // Gives -1 both when no season cache exists and when the cache holds no record.
    return season ? season->seasonId() : Player::WorldInvadeStatusCache::NO_SEASON;
}

}  // namespace ember

namespace ember::StartUpFeatures {

void InitInvade() {
    Player::Invade::Init();
}

}  // namespace ember::StartUpFeatures
