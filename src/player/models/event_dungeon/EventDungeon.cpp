/*
 * Indexes the summon events' dungeon and reward tier rows by event, words the refusal of a clear,
 * and grants a clear's rewards. Init has to run before the lookups find anything, and it rebuilds
 * all three containers from the shared tables. The lookups then read only those containers, while
 * ReceiveRewardBundles works on the bundles it is given and the user's mail rules.
 */
#include "player/models/event_dungeon/EventDungeon.h"

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/ports/StartUpFeatures.h"
#include "player/rules/mail/MailRules.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player::EventDungeon {
namespace {

constexpr TextId NO_TRIES_TEXT{20942};
constexpr TextId EVENT_CLOSED_TEXT{9157};
constexpr TextId CLEAR_REFUSED_TEXT{11375};
// These are codes of the clear's response, which ShowClearRefusal compares; they are not text ids.
constexpr int NO_TRIES_CODE = 2;
constexpr int EVENT_CLOSED_CODE = 3;

}  // namespace

EventDungeonCache::EventDungeonCache(const vantel::SummonEventDungeonData& row)
    : Id(row.id),
      EventId(row.eventId),
      NameLmk(row.nameLmk),
      IsService(row.isService),
      MonsterId(row.monsterId),
      StageId(row.stageId),
      TimeLimitSeconds(row.timeLimitSeconds),
      ScorePerWave(row.scorePerWave),
      StartLevel(row.startLevel),
      WavePerLevel(row.wavePerLevel),
      IncreaseLevel(row.increaseLevel),
      IncreaseCycle(row.increaseCycle),
      MaxIncreaseLevel(row.maxIncreaseLevel),
      CalculateCount(row.calculateCount),
      KnockbackCount(row.knockbackCount),
      KnockbackPower(row.knockbackPower),
      IsKnockback(row.isKnockback),
      HpRate(row.hpRate),
      DamagerRate(row.damagerRate),
      DotDamageRate(row.dotDamageRate),
      StartIncreasingWave(row.startIncreasingWave),
      IsfixedMonsterLevel(row.isfixedMonsterLevel) {}

std::string EventDungeonCache::Name() const {
    // Looked up at each call from the stored id, so the cache itself holds no translated text.
    return Localization::Dev(NameLmk);
}

void Init() {
    EventDungeonCaches->clear();
    EventDungeonByEventIdMap->clear();
    // A start after a return to the title indexes again: the tiers are not listed twice.
    EventDungeonRewardScoreByEventIdMap->clear();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::SummonEventDungeonData& row : shared.summonEventDungeonData) {
        const EventDungeonCache cache(row);
        // If two rows name the same event, the later one replaces the earlier in this map, while
        // the list below keeps both. A lookup by event therefore gives the last row in table
        // order.
        EventDungeonByEventIdMap->insert_or_assign(cache.EventId, cache);
        EventDungeonCaches->push_back(cache);
    }
    for (const vantel::SummonEventDungeonRewardByScoreData& row :
         shared.summonEventDungeonRewardByScoreData) {
        (*EventDungeonRewardScoreByEventIdMap)[row.eventId].push_back(
            {.EvendId = row.eventId,
             .MinScore = static_cast<double>(row.minScore),
             .MaxScore = static_cast<double>(row.maxScore),
             .MailBundleId = row.mailBundleId});
    }
}

// The pointer leads into the map, so it must not be kept across Init, which clears the entries.
// CurrentEventDungeonCache holds its own copy for that reason.
const EventDungeonCache* GetEventDungeonCacheByEventId(int eventId) {
    const auto found = EventDungeonByEventIdMap->find(eventId);
    return found == EventDungeonByEventIdMap->end() ? nullptr : &found->second;
}

// Returns a copy, unlike the dungeon lookup, so the caller may keep or change the tiers. An
// unknown event is searched with find and so adds no empty entry to the map.
std::vector<EventDungeonRewardByScoreCache> GetEventDungeonRewardScoreCacheByEventId(int eventId) {
    const auto found = EventDungeonRewardScoreByEventIdMap->find(eventId);
    return found == EventDungeonRewardScoreByEventIdMap->end() ? std::vector<EventDungeonRewardByScoreCache>{}
                                                               : found->second;
}

// Meant for refusals only: any code other than the two known ones, a success included, would show
// the general refusal.
void ShowClearRefusal(int successCode) {
    if (successCode == NO_TRIES_CODE) {
        UINoticeManager::ShowDefaultNotice(NO_TRIES_TEXT);
    } else if (successCode == EVENT_CLOSED_CODE) {
        UINoticeManager::ShowDefaultNotice(EVENT_CLOSED_TEXT);
    } else {
        // A fault or a lost line loses the score as surely, and the player must hear that it did not count.
        UINoticeManager::ShowDefaultNotice(CLEAR_REFUSED_TEXT);
    }
}

std::vector<DropItemData> ReceiveRewardBundles(const std::vector<vantel::MailBundleDto>& bundles) {
    std::vector<DropItemData> received;
    MailRules& mail = UserInfoManager::Instance().Mail();
    for (const vantel::MailBundleDto& bundle : bundles) {
        // Granting and listing hang on the same answer, so the result screen shows just what was
        // accepted. Of three bundles whose second is turned down, the first and third are returned
        // in that order.
        if (mail.ReceiveMailItem(bundle)) {
            received.emplace_back(bundle.itemId, bundle.itemUpgrade, Decimal(bundle.itemCount),
                                  MailType::Normal);
        }
    }
    return received;
}

}  // namespace ember::Player::EventDungeon

namespace ember::StartUpFeatures {

void InitEventDungeon() {
    Player::EventDungeon::Init();
}

}  // namespace ember::StartUpFeatures
