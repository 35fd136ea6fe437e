#pragma once

#include <vector>

#include "engine/base/TextId.h"

namespace ember::Player::EventDungeon {

/// A reward tier of an event dungeon: the scores that earn it, and its mail bundle.
struct EventDungeonRewardByScoreCache {
    double MinScore = 0;
    double MaxScore = 0;
    int MailBundleId = 0;
};

/// The event dungeon that is open now.
struct EventDungeonCache {
    int EventId = 0;
    TextId Name;
};

/// Null while no event dungeon is open.
const EventDungeonCache* CurrentEventDungeonCache();

/// The event's reward tiers by score; empty for an event without any.
std::vector<EventDungeonRewardByScoreCache> GetEventDungeonRewardScoreCacheByEventId(int eventId);

}  // namespace ember::Player::EventDungeon
