#include "backend/common/ReportedActions.h"

#include <algorithm>

#include "backend/framework/Schema.h"

namespace ember::backend {
namespace {

using vantel::MissionPassMissionType;

/// More of one batch than the game reports at once: its largest summon is far smaller.
constexpr int64_t MOST_IN_A_BATCH = 1000;

const Schema SCHEMA{"reported_actions", {R"(
    -- How many actions a feature's reports may still bring, as it stood at `at`.
    CREATE TABLE reported_actions (
        character INTEGER NOT NULL REFERENCES characters,
        feature TEXT NOT NULL,
        allowance REAL NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (character, feature)
    ) STRICT
)"}};

bool IsBatch(MissionPassMissionType type) {
    switch (type) {
        case MissionPassMissionType::UseChallengeKey:
        case MissionPassMissionType::SummonDoll:
        case MissionPassMissionType::SummonSkill:
        case MissionPassMissionType::SummonAccessory:
            return true;
        default:
            return false;
    }
}

/// The actions that the feature's reports may bring now: what was left, and one more for every shortest
/// action since, up to the burst. A feature that never reported may bring its whole burst.
double AllowanceNow(Context& context, int characterId, const ReportedActions::Pace& pace) {
    const std::optional<Row> row =
        context.db.First("SELECT allowance, at FROM reported_actions WHERE character = ? AND feature = ?",
                         {characterId, pace.feature});
    if (!row) {
        return pace.burst;
    }
    const double since = std::max(0.0, (context.now - row->Time("at")).TotalSeconds());
    const double regained = since / ReportedActions::SHORTEST_ACTION.TotalSeconds();
    return std::min<double>(pace.burst, row->Real("allowance") + regained);
}

}  // namespace

bool ReportedActions::IsSeenHere(MissionPassMissionType type) {
    // Each has a call that does it and announces it; the game's summons and keys are its own to draw and pay.
    switch (type) {
        case MissionPassMissionType::UseServerCurrency:
        case MissionPassMissionType::InputChat:
        case MissionPassMissionType::ChallengeBattlefield:
        case MissionPassMissionType::ClearSoulDungeon:
        case MissionPassMissionType::Fishing:
        case MissionPassMissionType::UseLure:
        case MissionPassMissionType::GetFishingPoint:
        case MissionPassMissionType::ChallengeArena:
        case MissionPassMissionType::Mining:
        case MissionPassMissionType::GuildDonation:
        case MissionPassMissionType::ClearGuildDungeon:
        case MissionPassMissionType::UseHotTime:
            return true;
        default:
            return false;
    }
}

int64_t ReportedActions::MostAtOnce(MissionPassMissionType type) {
    return IsBatch(type) ? MOST_IN_A_BATCH : 1;
}

int64_t ReportedActions::Counted(Context& context, int characterId, const Pace& pace,
                                 MissionPassMissionType type, int64_t amount) {
    const double allowance = AllowanceNow(context, characterId, pace);
    if (allowance < 1 || amount <= 0) {
        return 0;
    }
    context.db.Run("REPLACE INTO reported_actions VALUES (?, ?, ?, ?)",
                   {characterId, pace.feature, allowance - 1, context.now});
    return std::min(amount, MostAtOnce(type));
}

}  // namespace ember::backend
