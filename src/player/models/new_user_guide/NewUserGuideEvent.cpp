/*
 * Runs a timed event for new players: its quests, its start and end, its icon and the check for
 * rewards to take. Init builds the quests from the shared table, while CreateEvent stores the
 * start and end times from which activity, time left and the progress day are worked out. The
 * quest objects keep no progress of their own; they ask the user's event log, character and stage
 * rules on each call. The user and the shared tables must therefore be ready before Init.
 */
#include "player/models/new_user_guide/NewUserGuideEvent.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/ports/NewUserGuideScreens.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon_event/BeastDemonEventCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player {
namespace {

using vantel::MissionPassMissionType;

constexpr TimeSpan NO_TIME{};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const vantel::NewUserGuideEventConstData& Constants() {
    return *SharedData().newUserGuideEventConstData;
}

bool IsUnlocked() {
    return User().Contents().CheckContentsActivate(ContentsLockType::NEW_USER_GUIDE_EVENT, false);
}

// These types ask for a point to be reached, not for a number of repeats, so their quests read as
// 0 of 1 or 1 of 1.
bool IsReachedOnce(MissionPassMissionType type) {
    return type == MissionPassMissionType::ClearStage || type == MissionPassMissionType::Promote;
}

/// The quest types whose progress the server does not count.
bool IsLocalOnly(MissionPassMissionType type) {
    return type == MissionPassMissionType::UseServerCurrency || type == MissionPassMissionType::InputChat ||
           type == MissionPassMissionType::ChallengeBattlefield ||
           type == MissionPassMissionType::ClearSoulDungeon;
}

/// The guide's mail completes a quest by adding its value to its type's counter, which every stage or
/// promotion quest shares: held against the quest's own value, it completes no quest of a later stage.
bool IsReachedOrCompleted(const vantel::NewUserGuideEventQuestData& row, int64_t reached) {
    // For a quest of stage 50, a last stage of 50 is enough. With the player at stage 30, a
    // counter of 20 leaves it open and a counter of 50 completes it.
    return reached >= row.questValue ||
           User().EventLogs().GetNewUserEventQuestCount(row.questType) >= row.questValue;
}

}  // namespace

int64_t NewUserGuildeEventQuestCache::QuestValue() const {
    return IsReachedOnce(_data.questType) ? 1 : _data.questValue;
}

int64_t NewUserGuildeEventQuestCache::GetQuestCurrentValue() const {
    UserInfoManager& user = User();
    switch (_data.questType) {
        case MissionPassMissionType::ReachLevel:
            return user.Character().GetUserLevel();
        case MissionPassMissionType::Promote:
            return IsReachedOrCompleted(_data, user.Character().GetPromotion()) ? 1 : 0;
        case MissionPassMissionType::ClearStage:
            // The comparison relies on stage ids rising in the order of play.
            return IsReachedOrCompleted(_data, user.Stages().GetLastAdventureStageId()) ? 1 : 0;
        default:
            return user.EventLogs().GetNewUserEventQuestCount(_data.questType);
    }
}

bool NewUserGuildeEventQuestCache::GetIsRewarded() const {
    return User().EventLogs().GetNewUserEventIsRewarded(_data.id);
}

std::string NewUserGuildeEventQuestCache::GetTitleText() const {
    if (_data.questType != MissionPassMissionType::ClearStage) {
        return Localization::Dev(_data.questNameLmk, QuestValue());
    }
    // QuestValue() is 1 for a stage quest, so the title needs the stage's name, found by the row's
    // own value. An id without a stage leaves the name empty.
    const StageInfoData* stage = TableManager::StageInfoTable().GetValue(_data.questValue);
    const std::string stageName = stage ? Localization::Dev(stage->Name) : std::string{};
    return Localization::Dev(_data.questNameLmk, stageName);
}

NewUserGuideEvent::QuestList NewUserGuideEvent::QuestsOfDay(int day) {
    return questDayMap->ValueOr(day);
}

// The catalogue is built afresh on each start of play, so every row has one cache.
void NewUserGuideEvent::Init() {
    questCaches->clear();
    questDayMap->Clear();
    for (const vantel::NewUserGuideEventQuestData& row : SharedData().newUserGuideEventQuestData) {
        auto quest = std::make_shared<NewUserGuildeEventQuestCache>(row);
        // The list and the day map share this one object.
        questCaches->push_back(quest);
        (*questDayMap)[row.day].push_back(quest);
    }
    // Brings the icon back for an event begun earlier; OpenEvent does nothing unless that event is
    // on and still within its time.
    if (IsUnlocked()) {
        OpenEvent();
    }
}

bool NewUserGuideEvent::CanStart() {
    UserInfoManager& user = User();
    return user.Character().GetUserLevel() >= Constants().minLevel &&
           user.TrainingMissions().IsLastTrainingMission();
}

void NewUserGuideEvent::CreateEvent() {
    // Once the flag is on, a further call must not get past here, or it would move the start and
    // lengthen the event.
    if (!CanStart() || User().Offers().IsNewUserGuideEventOn()) {
        return;
    }
    EventLogRules& logs = User().EventLogs();
    const DateTime start = TimeManager::ServerTimeKstNow();
    // IsActiveEvent reads these times back from the log, so they must be stored before it is
    // asked. A duration of 1440 minutes ends the event one day after its start.
    logs.SetNewUserGuideEventStartTime(start);
    logs.SetNewUserGuideEventEndTime(start + TimeSpan::FromMinutes(Constants().eventDuration));
    User().Offers().SetIsNewUserGuideEventOn(true);
    // While the content is locked, the event has begun and its time runs, but neither icon nor
    // popup opens.
    if (IsActiveEvent()) {
        OpenEvent();
        User().ContentsPopups().ShowNewUserGuideEventContentsPopup();
    }
}

// This can only switch the icon on; UpdateIcon can also switch it off.
void NewUserGuideEvent::OpenEvent() {
    if (CanStart() && User().Offers().IsNewUserGuideEventOn() && IsActiveEvent()) {
        NewUserGuideScreens::SetActiveIcon(true, true);
    }
}

void NewUserGuideEvent::UpdateIcon() {
    NewUserGuideScreens::SetActiveIcon(IsActiveEvent() && !IsEventEnd(), false);
}

bool NewUserGuideEvent::IsActiveEvent() {
    if (!IsUnlocked()) {
        return false;
    }
    const EventLogRules& logs = User().EventLogs();
    const DateTime start = logs.GetNewUserGuideEventStartTime();
    const DateTime end = logs.GetNewUserGuideEventEndTime();
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Both ends count as active, but a start equal to the end does not make an event.
    return start <= now && now <= end && start < end;
}

TimeSpan NewUserGuideEvent::GetRemainTime() {
    const TimeSpan left = User().EventLogs().GetNewUserGuideEventEndTime() - TimeManager::ServerTimeKstNow();
    return left < NO_TIME ? NO_TIME : left;
}

int NewUserGuideEvent::GetProgressDay() {
    if (!User().Offers().IsNewUserGuideEventOn()) {
        return 0;
    }
    // Days are counted from the moment of the start, not from midnight: 23 hours in, it is still
    // day 0, and after 49 hours it is day 2.
    return (TimeManager::ServerTimeKstNow() - User().EventLogs().GetNewUserGuideEventStartTime()).Days();
}

bool NewUserGuideEvent::CanReceiveAllClearReward() {
    return User().EventLogs().GetNewUserEventIsAllClear() &&
           !User().Offers().IsNewUserGuideEventAllClearReward();
}

bool NewUserGuideEvent::HasReward() {
    if (!IsActiveEvent()) {
        return false;
    }
    const int progressDay = GetProgressDay();
    for (const auto& quest : *questCaches) {
        // A finished quest of a day not yet reached gives nothing to take: on progress day 2, a
        // quest of day 3 is passed over.
        if (quest->Day() <= progressDay && quest->GetIsClear() && !quest->GetIsRewarded()) {
            return true;
        }
    }
    return CanReceiveAllClearReward();
}

Task<> NewUserGuideEvent::AsyncQuestClear(MissionPassMissionType questType, int64_t processAmount) {
    if (IsLocalOnly(questType)) {
        co_return;
    }
    // The answer is not used, so a refused report changes nothing here.
    co_await QXVantelManager::Instance().Of<BeastDemonEventCalls>().AsyncBeastDemonEventQuestClear(
        static_cast<int>(questType), processAmount);
}

}  // namespace ember::Player
