#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/mission_pass/MissionPassRecords.h"
#include "tables/shared/MissionPassMissionType.h"

/// A running mission pass with a mission for each of some types, each far from its goal, so that its progress
/// shows how much of its actions the backend counted.
namespace ember::backend::ServedMissions {

constexpr const char* PASS_KEY = "missionPassData";
constexpr const char* PASS_ROWS = R"([{"id": 1, "isService": true, "durationDay": 28}])";
constexpr const char* MISSIONS_KEY = "missionPassMissionData";

/// The missions' rows: the type's number is its mission's id.
inline std::string MissionRows(const std::vector<vantel::MissionPassMissionType>& types) {
    constexpr int FAR_GOAL = 1000;
    std::string rows;
    for (const vantel::MissionPassMissionType type : types) {
        const std::string id = std::to_string(static_cast<int>(type));
        rows += (rows.empty() ? "" : ", ") + std::string(R"({"id": )") + id +
                R"(, "missionPassId": 1, "missionType": )" + id + R"(, "missionValue": )" +
                std::to_string(FAR_GOAL) + R"(, "exp": 10})";
    }
    return "[" + rows + "]";
}

/// Today's progress in the mission of the type, as the pass's answer tells it, or -1 where it has none.
inline int ProgressIn(const std::optional<vantel::ResponseGetMyMissionPass>& answer,
                      vantel::MissionPassMissionType type) {
    for (const vantel::ServerDataMissionPass& pass : answer->missionPasses) {
        for (const auto& mission : pass.missionInfo) {
            if (mission.id == static_cast<int>(type)) {
                return mission.processAmount;
            }
        }
    }
    return -1;
}

}  // namespace ember::backend::ServedMissions
