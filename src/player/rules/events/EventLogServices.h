#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "player/services/PlayerServices.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventMissionType.h"

namespace ember {

/// A mission of a mission pass that runs now.
struct RunningPassMission {
    int missionId = 0;
    DateTime passStart;
    DateTime passEnd;
};

/// The run of a ranking event that the server last announced for a kind of mission. Times are universal.
struct RankingEventRun {
    std::string eventUuid;
    int eventId = 0;
    DateTime startTime;
    DateTime finishTime;
};

/// What the logs of events ask of the models of the mission pass, the ranking events and the new users'
/// guide. A snapshot and a test have none of them running.
class EventLogServices : public FeatureServices {
public:
    static std::unique_ptr<EventLogServices> MakeLive();

    virtual std::optional<RunningPassMission> FindRunningPassMission(
        vantel::MissionPassMissionType /*type*/) const {
        return std::nullopt;
    }

    virtual std::optional<RankingEventRun> GetRankingEventRun(
        vantel::RankingEventMissionType /*type*/) const {
        return std::nullopt;
    }

    /// The guide event's icon, after its times changed.
    virtual void RefreshNewUserGuideEventIcon() {}
    virtual void StartNewUserGuideEvent() {}
};

}  // namespace ember
