/*
 * Connects login, rewards, buffs and event logs to the season and mission pass models, and also to
 * the VIP, new user guide and ranking event code. The two service classes hold no state and ask
 * the models on each call, so their answers follow the models' current data. Login hands over
 * JSON, which is turned into records before the models are set up. Lookups that find nothing
 * answer with an empty optional or an empty string.
 */
#include "core/time/KoreanTime.h"
#include "engine/json/JsonValue.h"
#include "player/UserInfoManager.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/ItemSpending.h"
#include "player/ports/LoginModels.h"
#include "player/ports/RewardModels.h"
#include "player/rules/events/EventLogServices.h"
#include "player/services/PassBuffServices.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/ports/PassIcons.h"

// Where the rest of the game reaches the two pass models.

namespace ember {
namespace {

class LivePassBuffServices final : public PassBuffServices {
public:
    float GetVipBuffValue(vantel::BuffType buff) const override {
        return Player::Vip::GetBuffValueByBuffType(buff);
    }

    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        return Player::SeasonPass::BuffValueOf(pass, buff);
    }
};

class LiveEventLogServices final : public EventLogServices {
public:
    // Works in two steps: the mission running for that type, then the pass it belongs to. Both
    // must be found, because the mission gives the id and the pass gives the start and end times.
    std::optional<RunningPassMission> FindRunningPassMission(
        vantel::MissionPassMissionType type) const override {
        const auto mission = Player::MissionPass::GetMissionCacheOnDuration(type);
        if (!mission) {
            return std::nullopt;
        }
        const auto pass = Player::MissionPass::GetMissionPassCacheById(mission->MissionPassId());
        if (!pass) {
            return std::nullopt;
        }
        return RunningPassMission{
            .missionId = mission->Id(), .passStart = pass->StartTime(), .passEnd = pass->EndTime()};
    }

    std::optional<RankingEventRun> GetRankingEventRun(vantel::RankingEventMissionType type) const override {
        QXVantelManager* session = QXVantelManager::Find();
        // Without a session there is nothing to ask, which counts the same as having no event of
        // that type.
        const vantel::RankingEventDto* event =
            session ? session->Of<RankingEventCalls>().GetRankingEventDtoByMissionType(type) : nullptr;
        if (!event) {
            return std::nullopt;
        }
        return RankingEventRun{.eventUuid = event->eventUuid,
                               .eventId = event->eventId,
                               .startTime = GameExtensions::ToDateTime(event->startedTime),
                               .finishTime = GameExtensions::ToDateTime(event->finishedTime)};
    }

    void RefreshNewUserGuideEventIcon() override { Player::NewUserGuideEvent::UpdateIcon(); }
    void StartNewUserGuideEvent() override { Player::NewUserGuideEvent::CreateEvent(); }
};

// When the JSON converts to no record, a default one takes its place, so `Init` still runs and the
// model starts from empty data.
template <class Record>
Record ParsedOrEmpty(const JsonValue& value) {
    return value.As<std::optional<Record>>().value_or(Record{});
}

}  // namespace

// Each call makes a new object that the caller owns; as it has no members, several can exist side
// by side.
std::unique_ptr<PassBuffServices> PassBuffServices::MakeLive() {
    return std::make_unique<LivePassBuffServices>();
}

std::unique_ptr<EventLogServices> EventLogServices::MakeLive() {
    return std::make_unique<LiveEventLogServices>();
}

void LoginModels::InitSeasonPass(const JsonValue& seasonPass) {
    Player::SeasonPass::Init(ParsedOrEmpty<vantel::ResponseGetMySeasonPass>(seasonPass));
}

void LoginModels::InitMissionPass(const JsonValue& missionPass) {
    Player::MissionPass::Init(ParsedOrEmpty<vantel::ResponseGetMyMissionPass>(missionPass));
}

void FeatureModels::InitMissionPassMission() {
    Player::MissionPass::InitMissionPassMission();
}

// Nothing here waits for the answer, so the caller can't count on refreshed passes when this
// returns.
void RewardModels::RefreshSeasonPass() {
    Player::SeasonPass::AsyncGetMySeasonPass();
}

void RewardModels::RefreshMissionPass() {
    Player::MissionPass::AsyncGetMyMissionPass();
}

// As with the refreshes, the caller goes on without learning how the request ended.
void CountChallengeKeysForMissionPass(int64_t count) {
    Player::MissionPass::AsyncMissionPassClearMission(vantel::MissionPassMissionType::UseChallengeKey, count,
                                                      0);
}

std::string GetSeasonPassIconSprite(int seasonPassType) {
    // The cast checks nothing: a number that is no known pass type simply finds no entry, and the
    // result is an empty name.
    const auto type = static_cast<vantel::SeasonPassType>(seasonPassType);
    // `Find` points at the map's stored pointer, hence the double dereference below.
    const auto* cache = Player::SeasonPass::SeasonPassByTypeMap->Find(type);
    return cache ? (*cache)->IconSprite() : std::string{};
}

std::string GetMissionPassIconSprite(int missionPassId) {
    // Here the lookup returns the cache pointer itself, null for an id without a pass.
    const auto cache = Player::MissionPass::GetMissionPassCacheById(missionPassId);
    return cache ? cache->IconSprite() : std::string{};
}

}  // namespace ember
