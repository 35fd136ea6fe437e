#include <algorithm>

#include "backend/framework/Call.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Contenders.h"
#include "backend/routes/Rankings.h"
#include "backend/routes/SummonEvents.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The ranking events: the slots of `rankingEventRotationData` run in turns of days from the server's opening
// Korean midnight, each run with an id of its own, and count what their players report within what play
// allows.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// A run's id is its slot's id times this, plus the day of its start.
constexpr int RUN_IDS_PER_SLOT = 100000;
/// The most that one report adds: the store's largest batch of summons, or of currency spent at once.
constexpr int64_t MOST_SUMMONS_PER_REPORT = 1000;
constexpr int64_t MOST_OTHER_PER_REPORT = 1000000000;
/// Stage clears are a total, bounded by the clears of the last save and those that a player may have made
/// since it was uploaded.
constexpr int64_t STAGE_CLEARS_SINCE_SAVE = 100;
/// A mission index that claims every mission that is due.
constexpr int EVERY_MISSION = -1;
constexpr const char* MISSION_TAG = "ranking event mission";

const Schema SCHEMA{"ranking_events", {R"(
    CREATE TABLE ranking_event_scores (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (character, run)
    ) STRICT;
    CREATE TABLE ranking_event_missions (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        mission INTEGER NOT NULL,
        PRIMARY KEY (character, run, mission)
    ) STRICT
)"}};

struct Run {
    int runId = 0;
    const RankingEventRotationData* slot = nullptr;
    const RankingEventData* event = nullptr;
    DateTime start;
    DateTime finish;
};

struct ClearBody {
    int missionType = 0;
    int64_t processAmount = 0;
    int64_t totalProcessAmount = 0;

    void Describe(Fields& f) {
        f.Required("missionType", missionType);
        f.Required("processAmount", processAmount);
        f.Required("totalProcessAmount", totalProcessAmount);
    }
};

struct MissionRewardBody {
    int eventId = 0;
    int missionIndex = 0;

    void Describe(Fields& f) {
        f.Required("eventId", eventId);
        f.Required("missionIndex", missionIndex);
    }
};

DateTime OpenedOf(Context& context) {
    return context.db.One("SELECT opened FROM server").Time("opened");
}

/// The slot's run that holds now, or none between runs, before the first and after a single one.
std::optional<Run> RunningRun(Context& context, const RankingEventRotationData& slot) {
    const auto& events = context.Shared().rankingEventData;
    if (!slot.isService || slot.eventDurationDay <= 0 || slot.rankingEventId < 0 ||
        slot.rankingEventId >= static_cast<int>(events.size())) {
        return std::nullopt;
    }
    const RankingEventData& event = events[slot.rankingEventId];
    const DateTime first = Contenders::KoreanDayStart(OpenedOf(context)).AddDays(slot.startDelayDay);
    if (context.now < first) {
        return std::nullopt;
    }
    const int days = (context.now - first).Days();
    const int period = slot.eventDurationDay + slot.eventIntervalDay;
    const int pastCycles = slot.isLoop && period > 0 ? days / period * period : 0;
    const DateTime start = first.AddDays(pastCycles);
    const DateTime finish = start.AddDays(slot.eventDurationDay);
    if (context.now >= finish) {
        return std::nullopt;
    }
    const auto day = static_cast<int64_t>((start - DateTime::UnixEpoch()).TotalDays());
    return Run{.runId = slot.id * RUN_IDS_PER_SLOT + static_cast<int>(day % RUN_IDS_PER_SLOT),
               .slot = &slot,
               .event = &event,
               .start = start,
               .finish = finish};
}

std::vector<Run> RunningRuns(Context& context) {
    std::vector<Run> runs;
    if (!context.Shared().rankingEventConstantData->isService) {
        return runs;
    }
    for (const RankingEventRotationData& slot : context.Shared().rankingEventRotationData) {
        if (std::optional<Run> run = RunningRun(context, slot)) {
            runs.push_back(*run);
        }
    }
    return runs;
}

std::string BoardOf(int runId) {
    return "RankingEvent/" + std::to_string(runId);
}

RankingEventDto DtoOf(const Run& run) {
    return {.id = run.runId,
            .eventId = run.event->id,
            .rotationId = run.slot->id,
            .startedTime = run.start.ToString("o"),
            .finishedTime = run.finish.ToString("o"),
            .eventUuid = "ranking-event-" + std::to_string(run.runId)};
}

ResponseGetPlayAbleRankingEvent GetPlayable(Call& call) {
    const int start = std::max(0, call.QueryInt("start"));
    const int length = std::max(0, call.QueryInt("length"));
    const std::vector<Run> runs = RunningRuns(call);
    ResponseGetPlayAbleRankingEvent answer;
    for (size_t index = start; index < runs.size() && index < static_cast<size_t>(start) + length; ++index) {
        answer.eventList.push_back(DtoOf(runs[index]));
    }
    return answer;
}

int64_t ScoreOf(Context& context, int characterId, int runId) {
    const std::optional<Row> row = context.db.First(
        "SELECT score FROM ranking_event_scores WHERE character = ? AND run = ?", {characterId, runId});
    return row ? row->Int64("score") : 0;
}

/// What the report may make of the score: stage clears by the saves, all else by what one batch adds.
int64_t BoundedScore(Call& call, RankingEventMissionType type, int64_t old, const ClearBody& body) {
    if (type == RankingEventMissionType::NormalStageClear) {
        const int64_t reachable = Contenders::StageOf(call, call.characterId) + STAGE_CLEARS_SINCE_SAVE;
        return std::max(old, std::min(body.totalProcessAmount, reachable));
    }
    const bool isSummon =
        type >= RankingEventMissionType::SummonSkill && type <= RankingEventMissionType::SummonCook;
    const int64_t mostAdded = isSummon ? MOST_SUMMONS_PER_REPORT : MOST_OTHER_PER_REPORT;
    return std::min(body.totalProcessAmount, old + std::min(body.processAmount, mostAdded));
}

ResponsePostClearMission ClearMission(Call& call, const ClearBody& body) {
    Require(body.processAmount >= 0 && body.totalProcessAmount >= 0, "a negative amount");
    const auto type = static_cast<RankingEventMissionType>(body.missionType);
    const std::vector<Run> runs = RunningRuns(call);
    const auto run = std::ranges::find(runs, type, [](const Run& each) { return each.event->missionType; });
    if (run == runs.end()) {
        throw Refusal::WithCode(1, "no ranking event of that mission runs");
    }
    const int64_t old = ScoreOf(call, call.characterId, run->runId);
    const int64_t score = BoundedScore(call, type, old, body);
    if (score > old) {
        call.db.Run("REPLACE INTO ranking_event_scores VALUES (?, ?, ?)",
                    {call.characterId, run->runId, score});
        Rankings::SetScore(call, BoardOf(run->runId), call.characterId, static_cast<double>(score));
    }
    return {};
}

/// A run that is on, by its id.
Run RunningRunOf(Call& call, int runId) {
    const std::vector<Run> runs = RunningRuns(call);
    const auto run = std::ranges::find(runs, runId, &Run::runId);
    if (run == runs.end()) {
        throw Refusal::ByRule("The ranking event does not run");
    }
    return *run;
}

ResponseGetMissionRank GetRanking(Call& call) {
    return SummonEvents::RankingPage(call, BoardOf(RunningRunOf(call, call.QueryInt("eventId")).runId));
}

// The missions: the slot's rows in their sorting order, each reached by the run's score and its reward
// mailed once.

std::vector<const RankingEventMissionData*> MissionsOf(Context& context, const Run& run) {
    std::vector<const RankingEventMissionData*> missions;
    for (const RankingEventMissionData& mission : context.Shared().rankingEventMissionData) {
        if (mission.rankingEventRotationDataId == run.slot->id) {
            missions.push_back(&mission);
        }
    }
    std::ranges::stable_sort(missions, {}, &RankingEventMissionData::sortingOrder);
    return missions;
}

bool IsRewarded(Context& context, int characterId, int runId, int missionIndex) {
    return context.db
        .First("SELECT 1 FROM ranking_event_missions WHERE character = ? AND run = ? AND mission = ?",
               {characterId, runId, missionIndex})
        .has_value();
}

ResponseGetRankingEventMissionProcess GetMissions(Call& call) {
    const Run run = RunningRunOf(call, call.QueryInt("eventId"));
    const int64_t score = ScoreOf(call, call.characterId, run.runId);
    ResponseGetRankingEventMissionProcess answer;
    const std::vector<const RankingEventMissionData*> missions = MissionsOf(call, run);
    for (size_t index = 0; index < missions.size(); ++index) {
        const int missionIndex = static_cast<int>(index);
        answer.missions.emplace_back(missionIndex, static_cast<int>(std::min<int64_t>(score, INT32_MAX)),
                                     IsRewarded(call, call.characterId, run.runId, missionIndex));
    }
    return answer;
}

ResponsePostReceiveMissionReward ClaimMissions(Call& call, const MissionRewardBody& body) {
    const Run run = RunningRunOf(call, body.eventId);
    const int64_t score = ScoreOf(call, call.characterId, run.runId);
    const std::vector<const RankingEventMissionData*> missions = MissionsOf(call, run);
    Require(body.missionIndex == EVERY_MISSION ||
                (body.missionIndex >= 0 && body.missionIndex < static_cast<int>(missions.size())),
            "no such mission");
    ResponsePostReceiveMissionReward answer;
    for (size_t index = 0; index < missions.size(); ++index) {
        const int missionIndex = static_cast<int>(index);
        const bool isAsked = body.missionIndex == EVERY_MISSION || body.missionIndex == missionIndex;
        if (!isAsked || score < missions[index]->missionGoalAmount ||
            IsRewarded(call, call.characterId, run.runId, missionIndex)) {
            continue;
        }
        call.db.Run("INSERT INTO ranking_event_missions VALUES (?, ?, ?)",
                    {call.characterId, run.runId, missionIndex});
        for (const int bundle : missions[index]->mailBundleIds) {
            Contenders::MailBundle(call, call.characterId, bundle, MISSION_TAG);
        }
        answer.receivedMissionIndex.push_back(missionIndex);
    }
    if (answer.receivedMissionIndex.empty()) {
        throw Refusal::WithCode(1, "no mission is due");
    }
    return answer;
}

const Route ROUTES[] = {
    {GET, "/ranking-event/{character}/playable/list", Access::OwnCharacter, GetPlayable},
    {POST, "/ranking-event/{character}/clear/mission", Access::OwnCharacter, ClearMission},
    {GET, "/ranking-event/{character}/rank/mission", Access::OwnCharacter, GetRanking},
    {GET, "/ranking-event/{character}/status/mission", Access::OwnCharacter, GetMissions},
    {POST, "/ranking-event/{character}/reward/mission", Access::OwnCharacter, ClaimMissions},
};

}  // namespace
}  // namespace ember::backend
