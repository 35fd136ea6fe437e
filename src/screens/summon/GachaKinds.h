#pragma once

#include "engine/base/TextId.h"
#include "services/analytics/AnalyticsKinds.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventMissionType.h"
#include "tables/types/GachaType.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/SummonType.h"

namespace ember {

struct GachaBatch;

/// The three summons of the store, which level up, count for events and passes, and are logged.
struct GachaKind {
    GachaType gachaType;
    SummonType summonType;
    TextId confirmText;
    vantel::RankingEventMissionType rankingMission;
    vantel::MissionPassMissionType passMission;
    /// What pays for a draw from the store's page, and for a draw again from the summon popup.
    LogSourceType pageSource;
    LogSourceType popupSource;
    FirebaseLogKey analyticsKey;
    /// Dolls and skills add to the battle power.
    bool updatesPower;
};

/// Null for any other summon.
const GachaKind* GachaKindOf(GachaType type);
const GachaKind* GachaKindOf(SummonType type);

/// Writes the batch into the event and pass logs and the analytics, and posts the progress to the backend
/// without waiting.
void ReportGachaProgress(const GachaKind& kind, const GachaBatch& batch);

}  // namespace ember
