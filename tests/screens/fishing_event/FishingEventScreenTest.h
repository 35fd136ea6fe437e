#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/Tables.h"

namespace ember {

/// The event's status in a season of one fishing day, from a day ago to a day ahead, with the parts
/// given.
inline std::string SeasonStatus(std::string_view parts) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const std::string from = ServerText(now - TimeSpan::FromDays(1));
    const std::string to = ServerText(now + TimeSpan::FromDays(1));
    return "{\"seasonInfo\": {\"seasonId\": 3, \"startTime\": \"" + from + "\", \"endTime\": \"" +
           ServerText(now + TimeSpan::FromDays(2)) + "\", \"fishingSeasons\": [{\"startTime\": \"" + from +
           "\", \"endTime\": \"" + to + "\", \"settlementStartTime\": \"" + to + "\"}]}, " +
           std::string(parts) + "}";
}

/// A player past the last training mission, with every content open, as the event asks.
inline void OpenTheEvent(UserInfoManager& user) {
    constexpr int LAST_TRAINING = 1;
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}});
    user.DatabaseTool_GetUserData().hasTrainingMission = true;
    user.DatabaseTool_GetUserData().curTrainingMission.MissionId = LAST_TRAINING;
    user.Contents().SetContentsLockData(vantel::ContentsLock{});
}

/// The fishing event's window over a scripted server, for a player to whom the event is open.
class FishingEventScreenTest : public PanelSessionTest<UIFishingEventPanel> {
protected:
    static constexpr const char* STATUS_URL = "/fishing-event/7/event-status/";
    static constexpr const char* PASS_URL = "/fishing-event/7/fishing-pass/";

    explicit FishingEventScreenTest(vantel::ShippedSharedTables::JsonByKey sharedTables)
        : PanelSessionTest(std::move(sharedTables)) {
        OpenTheEvent(*user);
        Make<OptionManager>();
    }
};

}  // namespace ember
