#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"
#include "tables/values/DropItemData.h"

namespace ember::vantel {
struct MailBundleDto;
struct SummonEventDungeonData;
struct SummonEventDungeonRewardByScoreData;
}  // namespace ember::vantel

/// The score dungeons of the summon events: one monster that rises wave after wave within a time limit, and
/// the score that sets the reward. This indexes the shared tables' dungeon and score reward rows by event,
/// and holds the dungeon being shown or played, which the dungeon page sets and the fight reads.
namespace ember::Player::EventDungeon {

/// The dungeon of one summon event, as its row gives it.
struct EventDungeonCache {
    explicit EventDungeonCache(const vantel::SummonEventDungeonData& row);

    /// The dungeon's localised name.
    std::string Name() const;

    int Id = 0;
    int EventId = 0;
    TextId NameLmk;
    bool IsService = false;
    int MonsterId = 0;
    int StageId = 0;
    float TimeLimitSeconds = 0;
    int ScorePerWave = 0;
    int StartLevel = 0;
    int WavePerLevel = 0;
    int IncreaseLevel = 0;
    /// The waves between growths of the level step: 0 never, -1 every wave.
    int IncreaseCycle = 0;
    int MaxIncreaseLevel = 0;
    /// The most further waves that the excess of one hit clears.
    int CalculateCount = 0;
    int KnockbackCount = 0;
    float KnockbackPower = 0;
    bool IsKnockback = false;
    double HpRate = 0;
    double DamagerRate = 0;
    double DotDamageRate = 0;
    int StartIncreasingWave = 0;
    bool IsfixedMonsterLevel = false;
};

/// A reward tier of an event dungeon: the scores that earn it, and its mail bundle.
struct EventDungeonRewardByScoreCache {
    int EvendId = 0;
    double MinScore = 0;
    double MaxScore = 0;
    int MailBundleId = 0;
};

/// How the current try is paid.
enum class EntryType {
    FREE = 0,
    AD = 1
};

inline Resettable<std::vector<EventDungeonCache>> EventDungeonCaches;
inline Resettable<std::map<int, EventDungeonCache>> EventDungeonByEventIdMap;
inline Resettable<std::map<int, std::vector<EventDungeonRewardByScoreCache>>>
    EventDungeonRewardScoreByEventIdMap;
/// The dungeon being shown or played; empty until the dungeon page shows one.
inline Resettable<std::optional<EventDungeonCache>> CurrentEventDungeonCache;
/// The entry kind of the current try, sent with its clear.
inline Resettable<int> Type{static_cast<int>(EntryType::FREE)};

/// Indexes the dungeon and score reward rows afresh.
void Init();

/// The event's dungeon, or null.
const EventDungeonCache* GetEventDungeonCacheByEventId(int eventId);

/// The event's reward tiers by score in table order; empty for an event without any.
std::vector<EventDungeonRewardByScoreCache> GetEventDungeonRewardScoreCacheByEventId(int eventId);

/// The notice for a refused clear: no tries left, the event closed, or else that it did not go through.
void ShowClearRefusal(int successCode);

/// Grants a clear's rewards in order; those that the item table does not know are neither granted nor listed.
std::vector<DropItemData> ReceiveRewardBundles(const std::vector<vantel::MailBundleDto>& bundles);

}  // namespace ember::Player::EventDungeon
