/*
 * Describes a state with no current event dungeon: the cache pointer is null and must be tested
 * before use, and every event id gets an empty reward list.
 */
#include "player/models/event_dungeon/EventDungeon.h"

namespace ember::Player::EventDungeon {

const EventDungeonCache* CurrentEventDungeonCache() {
    return nullptr;
}

std::vector<EventDungeonRewardByScoreCache> GetEventDungeonRewardScoreCacheByEventId(int) {
    return {};
}

}  // namespace ember::Player::EventDungeon
