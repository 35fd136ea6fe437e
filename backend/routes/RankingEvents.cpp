#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/PlaceRewards.h"
#include "backend/common/Progress.h"
#include "backend/common/Rankings.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/SummonEvents.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The ranking events: the slots of `rankingEventRotationData` run in turns of days from the server's opening
// Korean midnight, each run with an id of its own, and count what their players report within what play
// allows, but the summon event's draws as the server makes them. Some of the world's characters take part in
// each run, by their stage or at a pace of their own, so that a board is never empty. When a run ends, each
// player who scored in it is mailed the season reward of its place, once, at its next look at the list.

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
constexpr const char* SHOP_TAG = "ranking event shop";
constexpr const char* RANKING_TAG = "ranking event ranking";
/// More than the store's count selector offers; each unit mails its bundles once.
constexpr int MAX_SHOP_UNITS = 999;
/// How many of the world's characters take part in a run.
constexpr int WORLD_ENTRANTS = 60;
/// A generated entrant of a mission other than stage clears adds this much an hour, at most and at least.
constexpr double FEWEST_AN_HOUR = 2;
constexpr double MOST_AN_HOUR = 40;
/// How far the clock moves before the entrants score again.
constexpr TimeSpan SCORING_STEP = TimeSpan::FromMinutes(10);

const Schema SCHEMA{"ranking_events",
                    {R"(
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
    ) STRICT;
    -- Both shops' purchases: their product ids are apart by the table, which the kind names.
    CREATE TABLE ranking_event_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT;
    CREATE TABLE ranking_event_red_gem_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT
)",
                     R"(
    CREATE TABLE ranking_event_world_scored (
        run INTEGER PRIMARY KEY,
        scored INTEGER NOT NULL
    ) STRICT
)",
                     R"(
    -- The runs that a character scored in, and whether their season rewards are mailed.
    CREATE TABLE ranking_event_entries (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        start INTEGER NOT NULL,
        finish INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, run)
    ) STRICT
)"}};

struct ItemShop : Contenders::Shop<"ranking_event_purchases"> {
    static const Table<RankingEventProductData>& Rows(Context& context) {
        return context.Shared().rankingEventStoreData;
    }
};

struct RedGemShop : Contenders::Shop<"ranking_event_red_gem_purchases"> {
    static const Table<RankingEventProductData>& Rows(Context& context) {
        return context.Shared().rankingEventRedgemProductData;
    }
};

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

/// The event that the slot runs; none for a position beyond the table.
const RankingEventData* EventOf(Context& context, const RankingEventRotationData& slot) {
    const auto& events = context.Shared().rankingEventData;
    if (slot.rankingEventId < 0 || slot.rankingEventId >= static_cast<int>(events.size())) {
        return nullptr;
    }
    return &events[slot.rankingEventId];
}

/// The slot's run that holds now, or none between runs, before the first and after a single one.
std::optional<Run> RunningRun(Context& context, const RankingEventRotationData& slot) {
    const RankingEventData* event = EventOf(context, slot);
    if (!slot.isService || slot.eventDurationDay <= 0 || !event) {
        return std::nullopt;
    }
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
               .event = event,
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

// The world's entrants.

std::vector<int> WorldEntrants(Context& context, int runId) {
    std::vector<int> entrants;
    // Each run takes its own share of the world, in an order that the run's id scrambles.
    for (const Row& row :
         context.db.Rows("SELECT character FROM world_characters ORDER BY (character * ?) % 1000003 LIMIT ?",
                         {runId % 1000 + 11, WORLD_ENTRANTS})) {
        entrants.push_back(row.Int("character"));
    }
    return entrants;
}

/// A stage rush counts a character's clears, which its stage stands for; any other mission, what it has
/// done since the run began, at its own pace.
int64_t WorldScoreOf(Context& context, const Run& run, int characterId) {
    const DateTime until = std::min(context.now, run.finish);
    if (run.event->missionType == RankingEventMissionType::NormalStageClear) {
        const std::optional<WorldCharacter> character = World::Find(context, characterId);
        return character ? Growth::At(character->plan, until).stage : 0;
    }
    SeededRandom random(static_cast<uint64_t>(run.runId) * 1'000'003 + static_cast<uint64_t>(characterId));
    const double pace = FEWEST_AN_HOUR + random.NextDouble() * (MOST_AN_HOUR - FEWEST_AN_HOUR);
    return static_cast<int64_t>(std::floor(pace * std::max((until - run.start).TotalHours(), 0.0)));
}

/// Scores the entrants again once the clock has moved a step, and a last time once the run has finished, so
/// that the places its rewards are paid by are the same for every player.
void ScoreWorld(Context& context, const Run& run) {
    const std::optional<Row> scored =
        context.db.First("SELECT scored FROM ranking_event_world_scored WHERE run = ?", {run.runId});
    if (scored) {
        const DateTime last = scored->Time("scored");
        const bool isFinal = last >= run.finish;
        const bool isFresh = context.now < run.finish && context.now - last < SCORING_STEP;
        if (isFinal || isFresh) {
            return;
        }
    }
    for (const int character : WorldEntrants(context, run.runId)) {
        const int64_t score = WorldScoreOf(context, run, character);
        Rankings::SetScore(context, BoardOf(run.runId), character, static_cast<double>(score));
    }
    context.db.Run("REPLACE INTO ranking_event_world_scored VALUES (?, ?)", {run.runId, context.now});
}

int64_t ScoreOf(Context& context, int characterId, int runId) {
    const std::optional<Row> row = context.db.First(
        "SELECT score FROM ranking_event_scores WHERE character = ? AND run = ?", {characterId, runId});
    return row ? row->Int64("score") : 0;
}

// The season rewards of ended runs.

/// A run that a character scored in, from its entry; none once its slot or its event has left the tables.
std::optional<Run> EnteredRun(Context& context, const Row& entry) {
    const RankingEventRotationData* slot =
        context.Shared().rankingEventRotationData.Find(&RankingEventRotationData::id, entry.Int("slot"));
    const RankingEventData* event = slot ? EventOf(context, *slot) : nullptr;
    if (!event) {
        return std::nullopt;
    }
    return Run{.runId = entry.Int("run"),
               .slot = slot,
               .event = event,
               .start = entry.Time("start"),
               .finish = entry.Time("finish")};
}

void MailSeasonReward(Context& context, int characterId, const Run& run) {
    ScoreWorld(context, run);
    const auto isOwn = [&](const RankingEventRewardData& band) {
        return band.rankingEventRotationDataId == run.slot->id;
    };
    PlaceRewards::Mail(context, characterId, context.Shared().rankingEventRewardData, isOwn,
                       BoardOf(run.runId), RANKING_TAG, run.event->titleLmk);
}

/// Mails the character the season reward of each run that it scored in and that has finished, once.
void SettleEnded(Context& context, int characterId) {
    const std::vector<Row> ended = context.db.Rows(
        "SELECT run, slot, start, finish FROM ranking_event_entries "
        "WHERE character = ? AND settled = 0 AND finish <= ?",
        {characterId, context.now});
    for (const Row& entry : ended) {
        if (const std::optional<Run> run = EnteredRun(context, entry); run && run->event->hasRankingReward) {
            MailSeasonReward(context, characterId, *run);
        }
        context.db.Run("UPDATE ranking_event_entries SET settled = 1 WHERE character = ? AND run = ?",
                       {characterId, entry.Int("run")});
    }
}

ResponseGetPlayAbleRankingEvent GetPlayable(Call& call) {
    // The game asks for the list as it starts and after each report, so ended runs pay out here.
    SettleEnded(call, call.characterId);
    const int start = std::max(0, call.QueryInt("start"));
    const int length = std::max(0, call.QueryInt("length"));
    const std::vector<Run> runs = RunningRuns(call);
    ResponseGetPlayAbleRankingEvent answer;
    for (size_t index = start; index < runs.size() && index < static_cast<size_t>(start) + length; ++index) {
        answer.eventList.push_back(DtoOf(runs[index]));
    }
    return answer;
}

/// What the report may make of the score: stage clears by the saves, all else by what one batch adds.
int64_t BoundedScore(Call& call, RankingEventMissionType type, int64_t old, const ClearBody& body) {
    if (type == RankingEventMissionType::NormalStageClear) {
        const int64_t reachable = Progress::StageOf(call, call.characterId) + STAGE_CLEARS_SINCE_SAVE;
        return std::max(old, std::min(body.totalProcessAmount, reachable));
    }
    const bool isSummon =
        type >= RankingEventMissionType::SummonSkill && type <= RankingEventMissionType::SummonCook;
    const int64_t mostAdded = isSummon ? MOST_SUMMONS_PER_REPORT : MOST_OTHER_PER_REPORT;
    return std::min(body.totalProcessAmount, old + std::min(body.processAmount, mostAdded));
}

/// The running run of the mission's kind, if any.
std::optional<Run> RunningRunOfMission(Context& context, RankingEventMissionType type) {
    const std::vector<Run> runs = RunningRuns(context);
    const auto run = std::ranges::find(runs, type, [](const Run& each) { return each.event->missionType; });
    return run == runs.end() ? std::nullopt : std::optional<Run>(*run);
}

/// The character's new score in the run, which enters it into the run.
void StoreScore(Context& context, int characterId, const Run& run, int64_t score) {
    context.db.Run("REPLACE INTO ranking_event_scores VALUES (?, ?, ?)", {characterId, run.runId, score});
    Rankings::SetScore(context, BoardOf(run.runId), characterId, static_cast<double>(score));
    context.db.Run(
        "INSERT OR IGNORE INTO ranking_event_entries (character, run, slot, start, finish) "
        "VALUES (?, ?, ?, ?, ?)",
        {characterId, run.runId, run.slot->id, run.start, run.finish});
}

ResponsePostClearMission ClearMission(Call& call, const ClearBody& body) {
    Require(body.processAmount >= 0 && body.totalProcessAmount >= 0, "a negative amount");
    const auto type = static_cast<RankingEventMissionType>(body.missionType);
    Require(type != RankingEventMissionType::SummonEvent,
            "The server counts the summon event's draws itself");
    const std::optional<Run> run = RunningRunOfMission(call, type);
    if (!run) {
        throw Refusal::WithCode(1, "no ranking event of that mission runs");
    }
    const int64_t old = ScoreOf(call, call.characterId, run->runId);
    const int64_t score = BoundedScore(call, type, old, body);
    if (score > old) {
        StoreScore(call, call.characterId, *run, score);
    }
    return {};
}

/// The summon event's draws are the server's own, so a ranking event of them counts each as it is made.
void CountDrawn(Context& context, const SummonEvents::Drawn& drawn) {
    if (const std::optional<Run> run = RunningRunOfMission(context, RankingEventMissionType::SummonEvent)) {
        StoreScore(context, drawn.characterId, *run,
                   ScoreOf(context, drawn.characterId, run->runId) + drawn.count);
    }
}

const Listener<SummonEvents::Drawn> ON_DRAWN{CountDrawn};

/// The run that is on of an event, by the id of the event's row, which is what the game names it by.
Run RunningRunOf(Call& call, int eventId) {
    const std::vector<Run> runs = RunningRuns(call);
    const auto run = std::ranges::find(runs, eventId, [](const Run& each) { return each.event->id; });
    if (run == runs.end()) {
        throw Refusal::ByRule("The ranking event does not run");
    }
    return *run;
}

ResponseGetMissionRank GetRanking(Call& call) {
    const Run run = RunningRunOf(call, call.QueryInt("eventId"));
    ScoreWorld(call, run);
    return SummonEvents::RankingPage(call, BoardOf(run.runId));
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

// The two shops: rows in service, within their sale times and, for a slot's own, while its run is on; each
// within its limit for the period of its reset, paid before its goods are mailed.

bool IsOnSale(Context& context, const RankingEventProductData& product) {
    if (!product.isService) {
        return false;
    }
    const std::optional<DateTime> start = DateTime::TryParse(product.sellStartTimeIsoString);
    const std::optional<DateTime> end = DateTime::TryParse(product.sellEndTimeIsoString);
    if ((start && context.now < *start) || (end && context.now >= *end)) {
        return false;
    }
    if (!product.isSellOnSpecificEventRotation) {
        return true;
    }
    const std::vector<Run> runs = RunningRuns(context);
    return std::ranges::any_of(
        runs, [&](const Run& run) { return run.slot->id == product.rankingEventRotationId; });
}

template <class Shop>
ResponseGetRankingEventShopProduct GetProducts(Call& call) {
    ResponseGetRankingEventShopProduct answer;
    for (const RankingEventProductData& product : Shop::Rows(call)) {
        if (IsOnSale(call, product)) {
            answer.purchases.push_back({.productId = product.id,
                                        .purchaseCount = Contenders::PurchasedInPeriod<Shop>(
                                            call, call.characterId, product.id, product.sellType)});
        }
    }
    return answer;
}

template <class Shop>
ResponseSuccessCodeBase Purchase(Call& call, const Contenders::PurchaseBody& body) {
    Require(body.count >= 1 && body.count <= MAX_SHOP_UNITS, "a purchase of one to a store's most");
    const RankingEventProductData* product =
        Shop::Rows(call).Find(&RankingEventProductData::id, body.productId);
    if (!product || !IsOnSale(call, *product)) {
        throw Refusal::ByRule("The product is not on sale");
    }
    Contenders::PeriodPurchases<Shop> purchases(call, call.characterId, product->id, product->sellType);
    if (!purchases.Allows(body.count, Contenders::LimitUnlessZero(product->sellCount))) {
        throw Refusal::ByRule("The product's limit is reached");
    }
    Currencies::Spend(call, call.characterId, product->priceCurrencyId,
                      static_cast<int64_t>(product->priceCurrencyAmount) * body.count);
    purchases.Add(call, body.count);
    for (const int bundle : product->mailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, SHOP_TAG, body.count, product->nameLmk);
    }
    return {};
}

const Route ROUTES[] = {
    {GET, "/ranking-event/{character}/playable/list", Access::OwnCharacter, GetPlayable},
    {POST, "/ranking-event/{character}/clear/mission", Access::OwnCharacter, ClearMission},
    {GET, "/ranking-event/{character}/rank/mission", Access::OwnCharacter, GetRanking},
    {GET, "/ranking-event/{character}/status/mission", Access::OwnCharacter, GetMissions},
    {POST, "/ranking-event/{character}/reward/mission", Access::OwnCharacter, ClaimMissions},
    {GET, "/ranking-event/{character}/purchase", Access::OwnCharacter, GetProducts<ItemShop>},
    {GET, "/ranking-event/{character}/purchase/redgem", Access::OwnCharacter, GetProducts<RedGemShop>},
    {POST, "/ranking-event/{character}/purchase/shop", Access::OwnCharacter, Purchase<ItemShop>},
    {POST, "/ranking-event/{character}/purchase/shop/redgem", Access::OwnCharacter, Purchase<RedGemShop>},
};

}  // namespace
}  // namespace ember::backend
