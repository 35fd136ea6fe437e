/*
 * Ties each of the store's three summons to its ids in the other systems and reports a finished
 * batch of draws under them. A caller finds its row with `GachaKindOf`, by gacha type or by summon
 * type, checks it for null and passes it to `ReportGachaProgress`. The report goes to the
 * analytics, then into the player's event logs, and last to the backend with the totals that those
 * logs returned.
 */
#include "screens/summon/GachaKinds.h"

#include <algorithm>

#include "player/UserInfoManager.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "screens/summon/SummonProgressPosts.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

using vantel::MissionPassMissionType;
using vantel::RankingEventMissionType;

// Filled by position, so the order must follow the fields of `GachaKind`. The two log sources
// share a type, and swapping them would still compile. Only dolls tell the page (`doll`) from the
// popup (`doll_summon`).
constexpr GachaKind GACHA_KINDS[] = {
    {GachaType::DOLL, SummonType::DOLL, TextId{9974}, RankingEventMissionType::SummonDoll,
     MissionPassMissionType::SummonDoll, LogSourceType::doll, LogSourceType::doll_summon,
     FirebaseLogKey::doll_summon, true},
    {GachaType::RUNE, SummonType::RUNE, TextId{10165}, RankingEventMissionType::SummonRune,
     MissionPassMissionType::SummonAccessory, LogSourceType::accessory_summon,
     LogSourceType::accessory_summon, FirebaseLogKey::accessory_summon, false},
    {GachaType::ATTAK_SKILL, SummonType::SKILL, TextId{10314}, RankingEventMissionType::SummonSkill,
     MissionPassMissionType::SummonSkill, LogSourceType::skill_summon, LogSourceType::skill_summon,
     FirebaseLogKey::skill_summon, true},
};

}  // namespace

// Points into the constant table, so the row stays valid for the whole run and nobody frees it.
const GachaKind* GachaKindOf(GachaType type) {
    const auto* kind = std::ranges::find(GACHA_KINDS, type, &GachaKind::gachaType);
    return kind == std::end(GACHA_KINDS) ? nullptr : kind;
}

const GachaKind* GachaKindOf(SummonType type) {
    const auto* kind = std::ranges::find(GACHA_KINDS, type, &GachaKind::summonType);
    return kind == std::end(GACHA_KINDS) ? nullptr : kind;
}

void ReportGachaProgress(const GachaKind& kind, const GachaBatch& batch) {
    // Any cost other than the blue gem item is logged as a ticket.
    const LogSummonCostKey costKey =
        batch.costId == GameVariables::BlueGemItemId ? LogSummonCostKey::bluejam : LogSummonCostKey::ticket;
    FirebaseLogger::Instance().LogSummon(kind.analyticsKey, costKey, batch.drawnCount, batch.results);

    // The logs must be written before the posts, because each call returns the total that its post
    // sends along.
    EventLogRules& logs = UserInfoManager::Instance().EventLogs();
    const int rankingTotal =
        logs.AddRankingEventLog(kind.rankingMission, batch.drawnCount, batch.costId, batch.costAmount);
    const int passTotal =
        logs.AddMissionPassLog(kind.passMission, batch.drawnCount, batch.costId, batch.costAmount);
    PostRankingEventClearMission(kind.rankingMission, batch.drawnCount, batch.costId, batch.costAmount,
                                 rankingTotal);
    PostMissionPassClearMission(kind.passMission, batch.drawnCount, passTotal);
}

}  // namespace ember
