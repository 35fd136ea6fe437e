/*
 * Serves the fishing event by loading a character's row into an `Angler`, changing it in memory
 * and writing it back whole. A handler takes the season from the clock, reads the angler with its
 * lures recharged, checks the rules, stores the change, and mostly answers through `StateOf`,
 * which settles what is due and reads everything again from the database. An action must therefore
 * store its change before it asks for that state. Progress is keyed by season id, so a new season
 * starts from no rows, while the anchor and the shop purchases are kept without one. The ranking
 * calls grow the world's anglers before they read a board.
 */
#include "backend/routes/FishingEvents.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Draws.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/fishing_event/FishingEventRecords.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The fishing event. Seasons of fishing days follow one another from the Korean midnight of the first call:
// each day fishes until its evening, when its jackpot is drawn among those who caught mythic fish, and a
// closing day ends the season. The server holds the lures, which it recharges by the clock, draws every
// catch by the tables' rates, counts the quests and the pass from the casts, sells the pass tracks and the
// shop's products within their limits and sale days, and ranks the characters, with the world's own anglers
// who fish by the clock, and the shock troops. Jackpots and the season's places are settled at the first call
// after them, and their rewards mailed once.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using namespace FishingEvents;

// The currency key under which `LuresOf` reports the lure store; the lures themselves are counted
// in `fishing_characters`.
constexpr int LURE_ITEM_ID = 20245;
// A mythic cast needs the gauge at this value, and normal casts stop filling it here.
constexpr int FULL_GAUGE = 100;
// The two values that a cast's `fishingType` may have; `Fish` turns down any other.
constexpr int NORMAL_CAST = 0;
constexpr int MYTHIC_CAST = 1;
// The track numbers serve twice: as the `fishingPassType` of a purchase and as the `kind` of a row
// in `fishing_taken`. Changing one would detach the rewards already marked as taken from their
// track.
constexpr int EXPERT_TRACK = 0;
constexpr int MASTER_TRACK = 1;
// Marks the free rewards in `fishing_taken`; `BuyPass` does not accept it, since this track needs
// no purchase.
constexpr int FREE_TRACK = 2;
/// The pass step or quest that the game's pages claim: every one whose reward waits.
constexpr int EVERY_WAITING = -1;
/// Refusal codes of a cast, by which the game picks its notice.
constexpr int CODE_SETTLING = 2;
// The store holds fewer lures than one cast costs.
constexpr int CODE_NO_LURES = 4;
// Covers a mythic cast on a gauge that is not full, and a cast whose loot table has no rows to
// draw from.
constexpr int CODE_REFUSED = 5;
/// The longest board that a ranking shows.
constexpr int MAX_RANKING_ROWS = 100;
// Passed along with each bundle that a shop purchase mails.
constexpr const char* SHOP_TAG = "fishing event shop";

// The check on `id` keeps the anchor to a single row. `Store` fills `fishing_characters` by
// position, so its column order must stay in step with that statement. `fishing_world_scores` does
// not reference `characters`, unlike the tables of the players' own progress. A jackpot row may
// hold 0 as its winner, which the reads of past winners filter out. `fishing_purchases` keeps one
// row for a character and product, with the period as a plain column, so it remembers one period
// at a time.
const Schema SCHEMA{"fishing_events", {R"(
    CREATE TABLE fishing_anchor (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        start INTEGER NOT NULL
    ) STRICT;
    CREATE TABLE fishing_characters (
        character INTEGER NOT NULL REFERENCES characters,
        season INTEGER NOT NULL,
        lures INTEGER NOT NULL,
        charged INTEGER NOT NULL,
        casts INTEGER NOT NULL DEFAULT 0,
        lures_used INTEGER NOT NULL DEFAULT 0,
        points INTEGER NOT NULL DEFAULT 0,
        gauge INTEGER NOT NULL DEFAULT 0,
        expert INTEGER NOT NULL DEFAULT 0,
        master INTEGER NOT NULL DEFAULT 0,
        bonus_taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, season)
    ) STRICT;
    CREATE INDEX fishing_characters_by_points ON fishing_characters (season, points DESC);
    CREATE TABLE fishing_world_scores (
        character INTEGER NOT NULL,
        season INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (character, season)
    ) STRICT;
    CREATE INDEX fishing_world_scores_by_points ON fishing_world_scores (season, points DESC);
    CREATE TABLE fishing_jackpot_points (
        character INTEGER NOT NULL REFERENCES characters,
        season INTEGER NOT NULL,
        day INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (character, season, day)
    ) STRICT;
    CREATE TABLE fishing_jackpots (
        season INTEGER NOT NULL,
        day INTEGER NOT NULL,
        winner INTEGER NOT NULL,
        bonus INTEGER NOT NULL,
        PRIMARY KEY (season, day)
    ) STRICT;
    CREATE TABLE fishing_taken (
        character INTEGER NOT NULL REFERENCES characters,
        season INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        row INTEGER NOT NULL,
        PRIMARY KEY (character, season, kind, row)
    ) STRICT;
    CREATE TABLE fishing_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT;
    CREATE TABLE fishing_world_grown (
        season INTEGER PRIMARY KEY,
        at INTEGER NOT NULL
    ) STRICT;
    CREATE TABLE fishing_settled_seasons (
        season INTEGER PRIMARY KEY
    ) STRICT
)"}};

/// What a taken row of `fishing_taken` is: a quest, or a pass step's track.
enum TakenKind {
    // Shares the `kind` column with the pass tracks 0, 1 and 2, so it must differ from them: quest
    // 5 and pass step 5 would otherwise count as the same taken reward.
    QUEST_TAKEN = 10,
};

// Tells the purchase templates of `Contenders` which table holds this shop's counts; it is passed
// as a type and carries no data of its own.
struct FishingShop {
    static constexpr SqlPart PURCHASES{"fishing_purchases"};
};

/// The fishing day that holds the time, from 1, or none between days and after the last.
std::optional<int> FishingDayOf(const Season& season, DateTime at) {
    // Both ends belong to the day, so a cast at the exact moment of `DayEnd` still counts for it.
    // `SeasonInfoOf` agrees, as it calls a day settled only once its end lies before now.
    for (int day = 1; day <= FISHING_DAYS; ++day) {
        if (season.DayStart(day) <= at && at <= season.DayEnd(day)) {
            return day;
        }
    }
    // Callers read an empty result as no fishing now: `Fish` refuses the cast, and the jackpot
    // figures of the day become 0.
    return std::nullopt;
}

// A read that may write: the first call fixes the start from which all seasons are counted, and
// later calls return the stored one. If the stored start changed, season ids would shift and the
// rows saved under them would belong to other dates.
DateTime AnchorOf(Context& context) {
    if (const std::optional<Row> row = context.db.First("SELECT start FROM fishing_anchor")) {
        return row->Time("start");
    }
    // Starting at a day's beginning, rather than at the moment of the call, lines the seasons up
    // with Korean midnights.
    const DateTime start = Contenders::KoreanDayStart(context.now);
    context.db.Run("INSERT INTO fishing_anchor VALUES (1, ?)", {start});
    return start;
}

}  // namespace

// The season by the clock.

Season FishingEvents::SeasonAt(Context& context, DateTime at) {
    const DateTime anchor = AnchorOf(context);
    // A time before the anchor is held at 0 and so falls into the first season instead of giving a
    // negative index.
    const int64_t elapsed = std::max<int64_t>((at - anchor).Ticks(), 0);
    // Whole seasons passed, rounded down. After two and a half seasons the index is 2, so the id
    // is 3 and the start lies two full seasons after the anchor.
    const int64_t index = elapsed / TimeSpan::FromDays(SEASON_DAYS).Ticks();
    return {.id = static_cast<int>(index) + 1, .start = anchor + TimeSpan::FromDays(SEASON_DAYS * index)};
}

// Derived from the call's own time, so repeated calls within one request give the same season.
Season FishingEvents::SeasonOf(Context& context) {
    return SeasonAt(context, context.now);
}

namespace {

// Times go out in the round-trip "o" format. The season's settlement begins when its last fishing
// day ends, while `endTime` is the end of the whole season.
ResponseFishingEventSeasonInfo SeasonInfoOf(const Season& season, DateTime now) {
    ResponseFishingEventSeasonInfo info{.seasonId = season.id,
                                        .startTime = season.start.ToString("o"),
                                        .endTime = season.End().ToString("o"),
                                        .settlementStartTime = season.DayEnd(FISHING_DAYS).ToString("o"),
                                        .groupId = 1};
    // The servers are all listed in one group, which matches boards that are read by season
    // without a filter on the server.
    for (int server = 1; server <= World::SERVER_COUNT; ++server) {
        info.groupServers.push_back(server);
    }
    for (int day = 1; day <= FISHING_DAYS; ++day) {
        // `isSettled` follows the clock alone and does not look for a row in `fishing_jackpots`. A
        // day's settlement starts at the moment its fishing ends.
        info.fishingSeasons.push_back({.dailySeasonId = day,
                                       .startTime = season.DayStart(day).ToString("o"),
                                       .endTime = season.DayEnd(day).ToString("o"),
                                       .settlementStartTime = season.DayEnd(day).ToString("o"),
                                       .isSettled = season.DayEnd(day) < now});
    }
    return info;
}

// The character's standing.

struct Angler {
    // The lures in store as of `charged`. The two belong together: changing the count without
    // regard to the time would grant or lose part of a recharge.
    int lures = 0;
    DateTime charged;
    int casts = 0;
    int luresUsed = 0;
    int points = 0;
    int gauge = 0;
    bool expert = false;
    bool master = false;
    // How many bonus rewards have been claimed this season; what still waits is `BonusEarned`
    // minus this.
    int bonusTaken = 0;
};

// Dereferences the table's single record directly, so the shared data must hold it before anything
// here runs.
const FishingEventConstData& Constants(Context& context) {
    return *context.Shared().fishingEventConstData;
}

/// Lures come back one a charge time up to the most; a full store waits from now.
void Recharge(Context& context, Angler& angler) {
    const FishingEventConstData& constants = Constants(context);
    // A full store gathers no time, so the wait for the next lure begins when one is spent. The
    // same branch keeps a charge time of 0 or less away from the division below.
    if (angler.lures >= constants.lureMax || constants.lureChargeTimeSec <= 0) {
        angler.charged = context.now;
        return;
    }
    const TimeSpan step = TimeSpan::FromSeconds(constants.lureChargeTimeSec);
    // Only whole steps count. With a charge time of 600 seconds and 1500 seconds passed, this
    // gives 2 steps, and the 300 seconds left over are kept by the way `charged` moves below.
    const int64_t steps = (context.now - angler.charged).Ticks() / step.Ticks();
    // Limits the gain to the free places: with 8 lures of at most 10 and 5 steps passed, 2 are
    // added.
    const int64_t room = constants.lureMax - angler.lures;
    angler.lures += static_cast<int>(std::min(steps, room));
    // While the store is not full, the time moves by the whole steps and not to now, or each read
    // would throw away the started step and frequent calls could hold the recharge back for good.
    // Once full, the leftover time is dropped.
    angler.charged = angler.lures >= constants.lureMax ? context.now : angler.charged + step * steps;
}

// Reads the standing and brings the lures up to now, but only in memory. Nothing is written here,
// so a caller that changes the result must pass it to `Store`; one that only reads may drop it,
// since the next read works out the same recharge from the stored time.
Angler AnglerOf(Context& context, int characterId, const Season& season) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM fishing_characters WHERE character = ? AND season = ?", {characterId, season.id});
    Angler angler;
    if (!row) {
        // A character without a row this season starts with a full store and zeros elsewhere,
        // which is also how a new season resets the pass, the points and the gauge.
        angler.lures = Constants(context).lureMax;
        angler.charged = context.now;
        return angler;
    }
    angler = {.lures = row->Int("lures"),
              .charged = row->Time("charged"),
              .casts = row->Int("casts"),
              .luresUsed = row->Int("lures_used"),
              .points = row->Int("points"),
              .gauge = row->Int("gauge"),
              .expert = row->Int("expert") != 0,
              .master = row->Int("master") != 0,
              .bonusTaken = row->Int("bonus_taken")};
    Recharge(context, angler);
    return angler;
}

// Replaces the complete row, so it needs an `Angler` that came from `AnglerOf` for the same
// character and season. A copy read before another `Store` would undo what that one wrote. The
// values are bound by position, in the order of the table's columns.
void Store(Context& context, int characterId, const Season& season, const Angler& angler) {
    context.db.Run(
        "REPLACE INTO fishing_characters VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {characterId, season.id, angler.lures, angler.charged, angler.casts, angler.luresUsed, angler.points,
         angler.gauge, angler.expert ? 1 : 0, angler.master ? 1 : 0, angler.bonusTaken});
}

// A day without a mythic catch has no row and counts as 0.
int JackpotPointsOf(Context& context, int characterId, const Season& season, int day) {
    const std::optional<Row> row = context.db.First(
        "SELECT points FROM fishing_jackpot_points WHERE character = ? AND season = ? AND day = ?",
        {characterId, season.id, day});
    return row ? row->Int("points") : 0;
}

// The meaning of `rowId` depends on `kind`: a mission row's id for quests, a pass row's id for the
// tracks.
bool IsTaken(Context& context, int characterId, const Season& season, int kind, int rowId) {
    return context.db
        .First("SELECT 1 FROM fishing_taken WHERE character = ? AND season = ? AND kind = ? AND row = ?",
               {characterId, season.id, kind, rowId})
        .has_value();
}

// A plain insert, so marking the same reward twice would hit the primary key. Callers ask
// `IsTaken` first.
void MarkTaken(Context& context, int characterId, const Season& season, int kind, int rowId) {
    context.db.Run("INSERT INTO fishing_taken VALUES (?, ?, ?, ?)", {characterId, season.id, kind, rowId});
}

// Quests and the pass, counted from the casts.

int ProgressOf(const Angler& angler, MissionPassMissionType type) {
    // The progress is the season's running total from the angler's row, so quests need no counters
    // of their own and several of one type advance together. A type outside these three stays at
    // 0.
    switch (type) {
        case MissionPassMissionType::Fishing:
            return angler.casts;
        case MissionPassMissionType::UseLure:
            return angler.luresUsed;
        case MissionPassMissionType::GetFishingPoint:
            return angler.points;
        default:
            return 0;
    }
}

std::vector<ResponseFishingEventQuest> QuestsOf(Context& context, int characterId, const Season& season,
                                                const Angler& angler) {
    std::vector<ResponseFishingEventQuest> quests;
    for (const FishingEventMissionData& row : context.Shared().fishingEventMissionData) {
        // Capped at the target for display: 37 casts towards a quest of 30 show as 30, and the
        // comparison for `isCleared` below still holds, because the capped value equals the
        // target.
        const int progress = std::min<int64_t>(ProgressOf(angler, row.questType), row.questValue);
        quests.push_back({.id = row.id,
                          .questType = static_cast<int>(row.questType),
                          .questValue = static_cast<int>(row.questValue),
                          .rewardMailBundleId = row.rewardMailBundleId,
                          .questNameLmk = row.questNameLmk.value,
                          .isCleared = progress >= row.questValue,
                          .isRewarded = IsTaken(context, characterId, season, QUEST_TAKEN, row.id),
                          .progressAmount = progress});
    }
    return quests;
}

// Takes the highest value instead of the last row, so the order of the table does not matter. An
// empty table gives 0, which makes all lures used count towards the bonus.
int LastStepValue(Context& context) {
    int last = 0;
    for (const FishingEventPassData& row : context.Shared().fishingEventPassData) {
        last = std::max(last, row.missionValue);
    }
    return last;
}

/// Bonus rewards earned by the lures spent beyond the last step, within the most.
int BonusEarned(Context& context, const Angler& angler) {
    const FishingEventConstData& constants = Constants(context);
    // Guards the division: without a positive price in lures there is no bonus to earn.
    if (constants.lurePerBonusPassReward <= 0) {
        return 0;
    }
    // With a last step at 100 lures, 10 lures a bonus and 137 used, 37 lie beyond and 3 bonuses
    // are earned. Below the last step the difference would be negative, so it is held at 0.
    const int beyond = std::max(angler.luresUsed - LastStepValue(context), 0);
    return std::min(beyond / constants.lurePerBonusPassReward, constants.maxBonusPassRewardCnt);
}

ResponseFishingEventPassInfo PassOf(Context& context, int characterId, const Season& season,
                                    const Angler& angler) {
    // The bonus bar and the claimable count both come from the lures beyond the last step: at 37
    // beyond with 10 a bonus, the bar shows 7 of 10, and with 1 of the 3 earned already taken, 2
    // can be received.
    const FishingEventConstData& constants = Constants(context);
    const int beyond = std::max(angler.luresUsed - LastStepValue(context), 0);
    ResponseFishingEventPassInfo pass{
        .accLureUsedCount = angler.luresUsed,
        .isExportPassActivate = angler.expert,
        .isMasterPassActivate = angler.master,
        .obtainedBonusRewardCount = angler.bonusTaken,
        .bonusRewardCountLimit = constants.maxBonusPassRewardCnt,
        .bonusRewardProgressAmount =
            constants.lurePerBonusPassReward > 0 ? beyond % constants.lurePerBonusPassReward : 0,
        .bonusRewardProgressAmountLimit = constants.lurePerBonusPassReward,
        .receivableBonusRewardCount = std::max(BonusEarned(context, angler) - angler.bonusTaken, 0)};
    // `isCleared` depends on the lures alone. A step can be cleared while its paid tracks are not
    // held, so the game needs the two activation flags above to know what can be claimed.
    for (const FishingEventPassData& row : context.Shared().fishingEventPassData) {
        pass.fishingPass.push_back(
            {.id = row.id,
             .level = row.level,
             .missionValue = row.missionValue,
             .freeRewardMailBundleId = row.freeRewardMailBundleId,
             .exportRewardMailBundleId = row.exportRewardMailBundleId,
             .masterRewardMailBundleId = row.masterRewardMailBundleId,
             .isCleared = angler.luresUsed >= row.missionValue,
             .isFreePassRewarded = IsTaken(context, characterId, season, FREE_TRACK, row.id),
             .isExportPassRewarded = IsTaken(context, characterId, season, EXPERT_TRACK, row.id),
             .isMasterPassRewarded = IsTaken(context, characterId, season, MASTER_TRACK, row.id)});
    }
    return pass;
}

std::vector<ResponseFishingEventProduct> ProductsOf(Context& context, int characterId) {
    std::vector<ResponseFishingEventProduct> products;
    for (const FishingEventStoreData& row : context.Shared().fishingEventStoreData) {
        // A row whose price cannot buy its bundle under the currency rules is shown as out of
        // service. `BuyProduct` makes the matching check with `RequireSoldFor`, so the list and
        // the purchase must use the same price and items.
        const bool soldFor = Currencies::IsSoldFor(context, {row.priceCurrencyId, row.priceCurrencyAmount},
                                                   Contenders::BundleItems(context, row.mailBundleId));
        products.push_back({.id = row.id,
                            .isService = row.isService && soldFor,
                            .minPoint = row.minPoint,
                            .nameLmk = row.nameLmk.value,
                            .priceCurrencyId = row.priceCurrencyId,
                            .priceCurrencyAmount = row.priceCurrencyAmount,
                            .sellType = static_cast<int>(row.sellType),
                            .sellCount = row.sellCount,
                            .mailBundleId = row.mailBundleId,
                            .purchaseCount = Contenders::PurchasedInPeriod<FishingShop>(
                                context, characterId, row.id, row.sellType)});
    }
    return products;
}

// The boards: players and world anglers together, and the troops by their members' points.

FishingEventRankingData LineOf(Context& context, int characterId, int points, int rank) {
    // A character whose troop is not found gets a troop id of 0, an empty name and no marks, so
    // the line can still be shown.
    const int troopId = ShockTroops::TroopOf(context, characterId);
    const std::optional<TroopCard> troop = ShockTroops::Find(context, troopId);
    return {.characterId = characterId,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickname = Nicknames::Of(context, characterId).name,
            .stage = Progress::StageOf(context, characterId),
            .score = points,
            .rank = rank,
            .shockTroopId = troop ? troop->troopId : 0,
            .shockTroopName = troop ? troop->name : std::string{},
            .shockTroopMarks = troop ? troop->marks : std::vector<ShockTroopMarkUnitDto>{}};
}

/// Places `start` to `stop` of a board of (id, points) rows; a `stop` below 0 reaches the end.
int RowsWanted(int start, int stop) {
    // Both places count from 0 and both are included: 10 to 29 asks for 20 rows. A request for 0
    // to 499 is cut to 100 rows, and a `stop` of -1 also gets at most 100.
    Require(start >= 0 && (stop < 0 || stop >= start), "No such places");
    return stop < 0 ? MAX_RANKING_ROWS : std::min(stop - start + 1, MAX_RANKING_ROWS);
}

// Pages the combined board in SQL and works out the caller's own line apart from it, so that line
// is present even when the caller is not on the page.
ResponseFishingEventRankingDto CharacterRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int count = RowsWanted(start, call.QueryInt("stop"));
    const Season season = SeasonOf(call);
    // Brings the world's anglers up to date first; the query below reads their stored points.
    GrowWorldAnglers(call, season);
    ResponseFishingEventRankingDto answer;
    // The season is bound as the first parameter for the shared score query, and the text added
    // around it takes the numbers after that. The character id breaks ties, which keeps rows from
    // moving between pages when points are equal.
    for (const Row& row :
         call.db.Rows(JOINED_SQL<SCORES_SQL, " ORDER BY points DESC, character LIMIT ?2 OFFSET ?3">,
                      {season.id, count, start})) {
        // The rank counts from 0 and is worked out before the line is added: a page from 20
        // numbers its rows 20, 21, 22.
        answer.ranking.push_back(LineOf(call, row.Int("character"), row.Int("points"),
                                        start + static_cast<int>(answer.ranking.size())));
    }
    // Read through `AnglerOf` and not from the board, so a caller who has not fished this season
    // still gets a line with 0 points.
    const Angler mine = AnglerOf(call, call.characterId, season);
    // The caller's place is the number of scores strictly above it. With scores of 50, 40 and 40,
    // either holder of 40 gets place 1, counted from 0.
    const std::optional<Row> above =
        call.db.First(JOINED_SQL<"SELECT count(*) AS above FROM (", SCORES_SQL, ") WHERE points > ?2">,
                      {season.id, mine.points});
    answer.myRanking = LineOf(call, call.characterId, mine.points, above ? above->Int("above") : 0);
    return answer;
}

// The line stands for a troop and not a person, so the character fields keep their defaults. The
// server is that of the first member, or 0 for a troop without members.
FishingEventRankingData TroopLineOf(Context& context, int troopId, int points, int rank) {
    const std::optional<TroopCard> troop = ShockTroops::Find(context, troopId);
    const std::vector<int> members = ShockTroops::Members(context, troopId);
    return {.languageDivisionServerId = members.empty() ? 0 : World::ServerOf(context, members.front()),
            .score = points,
            .rank = rank,
            .shockTroopId = troopId,
            .shockTroopName = troop ? troop->name : std::string{},
            .shockTroopMarks = troop ? troop->marks : std::vector<ShockTroopMarkUnitDto>{}};
}

// Works as `CharacterRanking` does, over scores summed by troop.
ResponseFishingEventRankingDto TroopRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int count = RowsWanted(start, call.QueryInt("stop"));
    const Season season = SeasonOf(call);
    GrowWorldAnglers(call, season);
    ResponseFishingEventRankingDto answer;
    for (const Row& row :
         call.db.Rows(JOINED_SQL<TROOP_SCORES_SQL, " ORDER BY points DESC, troop LIMIT ?2 OFFSET ?3">,
                      {season.id, count, start})) {
        answer.ranking.push_back(TroopLineOf(call, row.Int("troop"), row.Int("points"),
                                             start + static_cast<int>(answer.ranking.size())));
    }
    const int myTroop = ShockTroops::TroopOf(call, call.characterId);
    // Looks the troop up within the same score query, so its own line and the board count points
    // alike. A troop without a row there, or a caller without a troop, gets 0 points.
    const std::optional<Row> mine = call.db.First(
        JOINED_SQL<"SELECT points FROM (", TROOP_SCORES_SQL, ") WHERE troop = ?2">, {season.id, myTroop});
    const int myPoints = mine ? mine->Int("points") : 0;
    const std::optional<Row> above =
        call.db.First(JOINED_SQL<"SELECT count(*) AS above FROM (", TROOP_SCORES_SQL, ") WHERE points > ?2">,
                      {season.id, myPoints});
    answer.myRanking = TroopLineOf(call, myTroop, myPoints, above ? above->Int("above") : 0);
    return answer;
}

// Ranks the members of the asked troop, which need not be the caller's. The member list comes from
// `ShockTroops` and not from a score table, so this board is gathered and sorted in memory.
ResponseFishingEventRankingDto TroopMemberRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int count = RowsWanted(start, call.QueryInt("stop"));
    const int troopId = call.QueryInt("shockTroopId");
    const Season season = SeasonOf(call);
    GrowWorldAnglers(call, season);
    struct Member {
        int characterId = 0;
        int points = 0;
    };
    std::vector<Member> members;
    for (const int characterId : ShockTroops::Members(call, troopId)) {
        // World anglers keep their points in a table of their own. Finding a row there decides
        // which kind of member this is, and all others are read as players, with 0 points if they
        // have not fished.
        const std::optional<Row> world =
            call.db.First("SELECT points FROM fishing_world_scores WHERE character = ? AND season = ?",
                          {characterId, season.id});
        const int points = world ? world->Int("points") : AnglerOf(call, characterId, season).points;
        members.push_back({characterId, points});
    }
    // Highest points first; members with equal points keep the order in which the troop lists
    // them.
    std::ranges::stable_sort(members, std::greater{}, &Member::points);
    ResponseFishingEventRankingDto answer;
    // Stops at the page's size or at the end of the troop, whichever comes first. A `start` past
    // the last member gives an empty page, not an error.
    for (size_t place = start; place < members.size() && answer.ranking.size() < static_cast<size_t>(count);
         ++place) {
        answer.ranking.push_back(
            LineOf(call, members[place].characterId, members[place].points, static_cast<int>(place)));
    }
    // The caller's position in the sorted list is its place, counted from 0. A caller who looks at
    // another troop is not found, and its line keeps the defaults.
    const auto mine = std::ranges::find(members, call.characterId, &Member::characterId);
    if (mine != members.end()) {
        answer.myRanking =
            LineOf(call, call.characterId, mine->points, static_cast<int>(mine - members.begin()));
    }
    return answer;
}

// The calls.

ResponseFishingEventLureInfo LuresOf(Context& context, const Angler& angler) {
    // `lastChargedTime`, together with the lead time, lets the game count down to the next lure,
    // so the angler must have been recharged to now, as `AnglerOf` does.
    const FishingEventConstData& constants = Constants(context);
    return {.currencyKey = LURE_ITEM_ID,
            .amount = angler.lures,
            .limitAmount = constants.lureMax,
            .lastChargedTime = angler.charged.ToString("o"),
            .leadTime = constants.lureChargeTimeSec,
            .productionPerLeadTime = 1};
}

ResponseFishingEventCharacterInfo CharacterInfoOf(Context& context, int characterId, const Season& season,
                                                  const Angler& angler) {
    // The points, casts and lures cover the season, but the jackpot points belong to one day and
    // read 0 outside the fishing days.
    const std::optional<int> day = FishingDayOf(season, context.now);
    return {.accFishingCount = angler.casts,
            .accLureUsedCount = angler.luresUsed,
            .accFishingPoint = angler.points,
            .dailyJackpotPoint = day ? JackpotPointsOf(context, characterId, season, *day) : 0,
            .fishingPercent = angler.gauge,
            .isActivateExportPass = angler.expert,
            .isActivateMasterPass = angler.master};
}

/// The bonus bundle as a day's winner got it: the jackpot row's bonus column holds how many times it was
/// mailed.
std::vector<MailBundleDto> BonusBundlesOf(Context& context, const Row& jackpot) {
    const int times = jackpot.Int("bonus");
    // A winner without a bonus gets an empty list, not a list of items with a count of 0.
    if (times < 1) {
        return {};
    }
    std::vector<MailBundleDto> bonus =
        Contenders::BundleItems(context, Constants(context).jackpotBonusRewardMailBundleId);
    for (MailBundleDto& item : bonus) {
        // Scales the counts instead of repeating the entries: an item with a count of 3, mailed
        // twice, appears once with 6.
        item.itemCount *= times;
    }
    return bonus;
}

// Lists the drawn days of one season. Days stored with winner 0 are left out, because there is no
// character whose name and server could be shown.
std::vector<ResponseFishingEventHistory> HistoryOf(Context& context, const Season& season) {
    const FishingEventConstData& constants = Constants(context);
    std::vector<ResponseFishingEventHistory> history;
    for (const Row& row : context.db.Rows("SELECT * FROM fishing_jackpots WHERE season = ? AND winner != 0 "
                                          "ORDER BY day",
                                          {season.id})) {
        const int winner = row.Int("winner");
        // The name, server and stage are looked up at the time of the read and so show the winner
        // as it is now. The reward bundles are rebuilt from the tables, with only the bonus count
        // taken from the stored row.
        ResponseFishingEventHistory entry{.dailySeasonId = row.Int("day"),
                                          .isSettled = true,
                                          .characterId = winner,
                                          .languageDivisionServerId = World::ServerOf(context, winner),
                                          .nickname = Nicknames::Of(context, winner).name,
                                          .stage = Progress::StageOf(context, winner),
                                          .basicRewardBundles = Contenders::BundleItems(
                                              context, constants.jackpotDefaultRewardMailBundleId),
                                          .bonusRewardBundles = BonusBundlesOf(context, row)};
        history.push_back(std::move(entry));
    }
    return history;
}

int TodaysJackpotTotal(Context& context, const Season& season) {
    const std::optional<int> day = FishingDayOf(season, context.now);
    if (!day) {
        return 0;
    }
    // A sum over no rows is NULL in SQL, so `coalesce` turns a day without mythic catches into 0.
    const std::optional<Row> row = context.db.First(
        "SELECT coalesce(sum(points), 0) AS total FROM fishing_jackpot_points WHERE season = ? AND day = ?",
        {season.id, *day});
    return row ? row->Int("total") : 0;
}

ResponseFishingEventMyJackpotStatusResult MyJackpotOf(Context& context, int characterId,
                                                      const Season& season) {
    const FishingEventConstData& constants = Constants(context);
    const std::optional<int> day = FishingDayOf(season, context.now);
    // These bundles show what the jackpot offers, whatever the caller's chances; rewards that were
    // won appear in the history and in `GetJackpot`.
    return {
        .jackpotPoint = day ? JackpotPointsOf(context, characterId, season, *day) : 0,
        .totalJackpotPoint = TodaysJackpotTotal(context, season),
        .basicRewardBundles = Contenders::BundleItems(context, constants.jackpotDefaultRewardMailBundleId),
        .bonusRewardBundles = Contenders::BundleItems(context, constants.jackpotBonusRewardMailBundleId)};
}

/// The whole event for the caller, once every settlement due has been made.
ResponseFishingEventDto StateOf(Call& call) {
    // The last season is settled before anything is read for the current one, and the jackpots
    // before the history and totals, so the answer already includes draws that this very call
    // made.
    SettleLastSeason(call);
    const Season season = SeasonOf(call);
    SettleJackpots(call, season);
    // Read after both settlements, so that the row stored next does not come from before them.
    const Angler angler = AnglerOf(call, call.characterId, season);
    // Saves the recharge and gives a first-time visitor a row for the season, even though nothing
    // was caught yet.
    Store(call, call.characterId, season, angler);
    // Sums the players' rows only; the points in `fishing_world_scores` are not part of this
    // total.
    const std::optional<Row> total = call.db.First(
        "SELECT coalesce(sum(points), 0) AS total FROM fishing_characters WHERE season = ?", {season.id});
    ResponseFishingEventDto state;
    state.seasonInfo = SeasonInfoOf(season, call.now);
    state.characterInfo = CharacterInfoOf(call, call.characterId, season, angler);
    state.lureInfo = LuresOf(call, angler);
    state.quest = QuestsOf(call, call.characterId, season, angler);
    state.fishingPassInfo = PassOf(call, call.characterId, season, angler);
    state.product = ProductsOf(call, call.characterId);
    state.history = HistoryOf(call, season);
    state.myStatus = MyJackpotOf(call, call.characterId, season);
    state.totalJackpotPoint = TodaysJackpotTotal(call, season);
    state.totalFishPoint = total ? total->Int("total") : 0;
    return state;
}

// Several read routes share this handler, so each of those pages gets the whole event and not just
// its own part.
ResponseFishingEventDto GetState(Call& call) {
    return StateOf(call);
}

/// An action's answer, which carries the whole event as it stands after the action.
template <class Answer>
Answer AfterAction(Call& call) {
    Answer answer;
    // Assigns only the base part of the answer, which leaves the fields that the derived type adds
    // at their defaults for the caller to fill. The action must have stored its changes already,
    // because `StateOf` reads from the database.
    static_cast<ResponseFishingEventDto&>(answer) = StateOf(call);
    return answer;
}

// Describes a cast's body; the field is required, and `Fish` checks its range.
struct FishingBody {
    int fishingType = 0;

    void Describe(Fields& f) { f.Required("fishingType", fishingType); }
};

/// A catch drawn by the rates of a loot table.
template <class Loot>
const Loot& DrawLoot(Context& context, const Table<Loot>& table, size_t& index) {
    // The rates are copied in table order, so the drawn index points at the same row in the table.
    // The table must not be empty, which `Fish` checks before it calls.
    std::vector<float> rates;
    for (const Loot& row : table) {
        rates.push_back(row.rate);
    }
    // Handed back through `index` as well, because a mythic catch is reported by its position in
    // the table.
    index = DrawIndex(context, rates);
    return table[index];
}

/// A cast is what the missions of casts, lures used and points caught count.
void AnnounceCast(Call& call, int lures, int points) {
    // Each event carries what this one cast added and not the season's totals, since listeners do
    // their own counting.
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::Fishing, 1});
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::UseLure, lures});
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::GetFishingPoint, points});
}

// Runs one cast in three stages: choose a refusal, change the angler and draw the catch, then
// store and answer. An unknown cast type is a bad request, while the ordinary obstacles come back
// as a code in a normal answer.
ResponesFishingEventFishingResult Fish(Call& call, const FishingBody& body) {
    Require(body.fishingType == NORMAL_CAST || body.fishingType == MYTHIC_CAST, "No such cast");
    const Season season = SeasonOf(call);
    const std::optional<int> day = FishingDayOf(season, call.now);
    Angler angler = AnglerOf(call, call.characterId, season);
    const FishingEventConstData& constants = Constants(call);
    // 0 means that the cast may go on. The first obstacle in the chain wins, so a cast outside the
    // fishing days reports settling even when the lures are out too.
    int refusal = 0;
    if (!day) {
        // A season fishes from its first moment, so a cast outside the days is one while they settle.
        refusal = CODE_SETTLING;
    } else if (angler.lures < constants.requireLureCnt) {
        refusal = CODE_NO_LURES;
    } else if (body.fishingType == MYTHIC_CAST && angler.gauge < FULL_GAUGE) {
        refusal = CODE_REFUSED;
    }
    const auto& normal = call.Shared().fishingEventNormalLootData;
    const auto& mythic = call.Shared().fishingEventMythicLootData;
    // Checks the table that this cast would draw from; an empty one has no row to return.
    if (refusal == 0 && (body.fishingType == MYTHIC_CAST ? mythic.empty() : normal.empty())) {
        refusal = CODE_REFUSED;
    }
    ResponesFishingEventFishingResult answer;
    // Returns before anything is spent or stored. The answer holds only the code and the lures,
    // which are recharged for display.
    if (refusal != 0) {
        answer.successCode = refusal;
        answer.lureInfo = LuresOf(call, angler);
        return answer;
    }
    // Kept so that the points of this catch can be announced after the total has been raised.
    const int pointsBefore = angler.points;
    // Both kinds of cast cost the same lures and count as one cast; a mythic cast uses up the
    // gauge as well.
    angler.lures -= constants.requireLureCnt;
    angler.luresUsed += constants.requireLureCnt;
    ++angler.casts;
    size_t index = 0;
    int bundle = 0;
    if (body.fishingType == MYTHIC_CAST) {
        const FishingEventMythicLootData& fish = DrawLoot(call, mythic, index);
        angler.points += fish.point;
        angler.gauge = 0;
        bundle = fish.rewardMailBundleId;
        // Adds to the day's points if the character already has a row: 30 stored and 20 caught
        // make 50. `day` holds a value here, because a cast without one was refused above.
        call.db.Run(
            "INSERT INTO fishing_jackpot_points VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET points = "
            "points + excluded.points",
            {call.characterId, season.id, *day, fish.jackpotPoint});
        answer.isMythicFishing = true;
        // A mythic fish is reported by its index in the table, but a normal one by its row's id,
        // so the two numbers must not be compared.
        answer.obtainFishId = static_cast<int>(index);
    } else {
        const FishingEventNormalLootData& fish = DrawLoot(call, normal, index);
        angler.points += fish.point;
        // The table's gauge is a fraction and is rounded to the nearest whole number: 4.6 adds 5.
        // At 98 that would make 103, so it is held at 100, and the surplus is lost.
        angler.gauge = std::min(angler.gauge + static_cast<int>(std::lround(fish.gauge)), FULL_GAUGE);
        bundle = fish.rewardMailBundleId;
        answer.obtainFishId = fish.id;
    }
    // Must come before `StateOf`, which reads the angler again from the database and would
    // otherwise answer with the lures and points from before the cast.
    Store(call, call.characterId, season, angler);
    AnnounceCast(call, constants.requireLureCnt, angler.points - pointsBefore);
    // Replaces the base part only, so it must precede any base field set for this answer.
    static_cast<ResponseFishingEventDto&>(answer) = StateOf(call);
    answer.rewardMailBundles = Contenders::BundleItems(call, bundle);
    AnnounceRewards(call, call.characterId, answer.rewardMailBundles);
    return answer;
}

// The id of one quest, or `EVERY_WAITING` to claim all that are cleared.
struct QuestBody {
    int questId = 0;

    void Describe(Fields& f) { f.Required("questId", questId); }
};

/// Marks the quest's reward taken and gives its items, when it is cleared and not yet taken.
std::vector<MailBundleDto> TakeQuestIfWaiting(Call& call, const Season& season, const Angler& angler,
                                              const FishingEventMissionData& row) {
    // Uses the uncapped progress, so passing the target counts as well as meeting it. A quest that
    // does not qualify gives an empty list and not an error, which lets a claim of all quests pass
    // over it.
    if (ProgressOf(angler, row.questType) < row.questValue ||
        IsTaken(call, call.characterId, season, QUEST_TAKEN, row.id)) {
        return {};
    }
    // The mark is what stops a second claim, as the progress itself stays above the target for the
    // rest of the season.
    MarkTaken(call, call.characterId, season, QUEST_TAKEN, row.id);
    return Contenders::BundleItems(call, row.rewardMailBundleId);
}

/// The rewards that a claim takes: of the row with the asked id, or of every row for `EVERY_WAITING`.
template <class Row, class Take>
std::vector<MailBundleDto> TakeAsked(Call& call, const Table<Row>& rows, int askedId, const std::string& what,
                                     Take takeIfWaiting) {
    // `Row` is the template's table row here and hides the database row of the same name. An id of
    // -1 normally matches no row, so `asked` may be null only for `EVERY_WAITING`.
    const Row* asked = rows.Find(&Row::id, askedId);
    Require(asked != nullptr || askedId == EVERY_WAITING, "No such " + what);
    const Season season = SeasonOf(call);
    const Angler angler = AnglerOf(call, call.characterId, season);
    std::vector<MailBundleDto> rewarded;
    for (const Row& row : rows) {
        // Compares addresses, which works because `asked` points into the same table that the loop
        // walks by reference.
        if (&row == asked || askedId == EVERY_WAITING) {
            // The one angler read above serves all rows: the callbacks mark rewards as taken but
            // do not change the angler, so nothing needs storing afterwards.
            const std::vector<MailBundleDto> items = takeIfWaiting(call, season, angler, row);
            rewarded.insert(rewarded.end(), items.begin(), items.end());
        }
    }
    // Refuses the claim when nothing was gathered, for a single id as for all. In a claim of all,
    // one reward that waits is enough to succeed.
    if (rewarded.empty()) {
        throw Refusal::ByRule("No " + what + " waits");
    }
    return rewarded;
}

ResponseFishingEventQuestReward TakeQuest(Call& call, const QuestBody& body) {
    // The claim is made before the state is built, so the quest list in the answer already shows
    // these rewards as taken.
    std::vector<MailBundleDto> rewarded =
        TakeAsked(call, call.Shared().fishingEventMissionData, body.questId, "quest", TakeQuestIfWaiting);
    ResponseFishingEventQuestReward answer = AfterAction<ResponseFishingEventQuestReward>(call);
    answer.rewardedBundles = std::move(rewarded);
    AnnounceRewards(call, call.characterId, answer.rewardedBundles);
    return answer;
}

// The id of one pass step, or `EVERY_WAITING` for all cleared ones.
struct PassRewardBody {
    int fishingPassDataId = 0;

    void Describe(Fields& f) { f.Required("fishingPassDataId", fishingPassDataId); }
};

/// Takes every track of a cleared step that the player holds and has not taken.
std::vector<MailBundleDto> TakePassStepIfWaiting(Call& call, const Season& season, const Angler& angler,
                                                 const FishingEventPassData& row) {
    if (angler.luresUsed < row.missionValue) {
        return {};
    }
    // A paid track that is not held gets bundle 0 and is skipped like a step without a reward on
    // it. It is not marked, so a player who buys the track later can still claim the steps cleared
    // before.
    const std::pair<int, int> tracks[] = {{FREE_TRACK, row.freeRewardMailBundleId},
                                          {EXPERT_TRACK, angler.expert ? row.exportRewardMailBundleId : 0},
                                          {MASTER_TRACK, angler.master ? row.masterRewardMailBundleId : 0}};
    std::vector<MailBundleDto> rewarded;
    for (const auto& [track, bundle] : tracks) {
        // Tracks are marked one by one. After the free reward of a step was taken, a second claim
        // on that step gives only the paid tracks bought since.
        if (bundle == 0 || IsTaken(call, call.characterId, season, track, row.id)) {
            continue;
        }
        MarkTaken(call, call.characterId, season, track, row.id);
        const std::vector<MailBundleDto> items = Contenders::BundleItems(call, bundle);
        rewarded.insert(rewarded.end(), items.begin(), items.end());
    }
    return rewarded;
}

// Shares the claim logic with the quests; one step may yield the items of up to three tracks.
ResponseFishingEventPassReward TakePassStep(Call& call, const PassRewardBody& body) {
    std::vector<MailBundleDto> rewarded = TakeAsked(
        call, call.Shared().fishingEventPassData, body.fishingPassDataId, "pass step", TakePassStepIfWaiting);
    AnnounceRewards(call, call.characterId, rewarded);
    ResponseFishingEventPassReward answer = AfterAction<ResponseFishingEventPassReward>(call);
    answer.rewardedBundles = std::move(rewarded);
    return answer;
}

// Claims all the waiting bonuses at once: with 5 earned and 2 taken, it gives 3 and raises the
// taken count to 5.
ResponseFishingEventPassReward TakePassBonus(Call& call) {
    const Season season = SeasonOf(call);
    Angler angler = AnglerOf(call, call.characterId, season);
    const int waiting = BonusEarned(call, angler) - angler.bonusTaken;
    if (waiting < 1) {
        throw Refusal::ByRule("No bonus reward waits");
    }
    // Stored before the answer is built, so `receivableBonusRewardCount` in it comes out as 0.
    angler.bonusTaken += waiting;
    Store(call, call.characterId, season, angler);
    std::vector<MailBundleDto> rewarded;
    const std::vector<MailBundleDto> items =
        Contenders::BundleItems(call, Constants(call).bonusRewardPassMailBundleId);
    // Repeats the bundle's entries once for each bonus; unlike the jackpot's bonus, the counts are
    // not multiplied.
    for (int each = 0; each < waiting; ++each) {
        rewarded.insert(rewarded.end(), items.begin(), items.end());
    }
    AnnounceRewards(call, call.characterId, rewarded);
    ResponseFishingEventPassReward answer = AfterAction<ResponseFishingEventPassReward>(call);
    answer.rewardedBundles = std::move(rewarded);
    return answer;
}

/// The pass tracks sell while the days fish or settle, not before and not while closing.
bool IsOnSale(const Season& season, DateTime now) {
    // Runs without a break from the first day's start to the last day's end, both included, so
    // sales go on through the gaps between days when no cast is possible.
    return season.DayStart(1) <= now && now <= season.DayEnd(FISHING_DAYS);
}

/// A product that leaves with the fishing days sells as the pass does; any other sells all season.
bool IsOnSale(const FishingEventStoreData& row, const Season& season, DateTime now) {
    // Only the finish type tied to the content's end is bound to those days. The season is derived
    // from the clock, so any other product needs no check of its dates.
    return row.productFinishType != SummonEventProductFinishType::ContentFinishTime || IsOnSale(season, now);
}

// Takes the number of a paid track, 0 for expert or 1 for master.
struct PassPurchaseBody {
    int fishingPassType = 0;

    void Describe(Fields& f) { f.Required("fishingPassType", fishingPassType); }
};

// Sells one track for the current season. The flag lives in the season's row, so a track has to be
// bought anew in the next one.
ResponseSuccessCodeBase BuyPass(Call& call, const PassPurchaseBody& body) {
    Require(body.fishingPassType == EXPERT_TRACK || body.fishingPassType == MASTER_TRACK, "No such pass");
    const Season season = SeasonOf(call);
    if (!IsOnSale(season, call.now)) {
        throw Refusal::ByRule("The fishing pass is not on sale");
    }
    Angler angler = AnglerOf(call, call.characterId, season);
    const bool expert = body.fishingPassType == EXPERT_TRACK;
    // A reference into `angler`, so setting `held` further down changes the record that `Store`
    // writes.
    bool& held = expert ? angler.expert : angler.master;
    if (held) {
        throw Refusal::ByRule("The fishing pass is held already");
    }
    const FishingEventConstData& constants = Constants(call);
    // The price is spent only after the sale days and the ownership have been checked, and the
    // flag is set after the spending.
    Currencies::Spend(call, call.characterId,
                      expert ? constants.expertPassCostKey : constants.masterPassCostKey,
                      expert ? constants.expertPassCostAmount : constants.masterPassCostAmount);
    held = true;
    Store(call, call.characterId, season, angler);
    return {};
}

// Checks the product, the sale days, the points and the limit before it spends. Nothing is charged
// or counted until all of these have passed.
ResponseSuccessCodeBase BuyProduct(Call& call, const Contenders::PurchaseBody& body) {
    const FishingEventStoreData* row =
        call.Shared().fishingEventStoreData.Find(&FishingEventStoreData::id, body.productId);
    Require(row != nullptr && row->isService, "No such product on sale");
    // A count of 0 or less would turn the price, the limit and the mailed amount into nothing or
    // into negatives.
    Require(body.count >= 1, "A purchase buys at least one");
    // Fish coins are the game's own count, so they buy no currency that the server counts.
    Currencies::RequireSoldFor(call, {row->priceCurrencyId, row->priceCurrencyAmount},
                               Contenders::BundleItems(call, row->mailBundleId));
    const Season season = SeasonOf(call);
    if (!IsOnSale(*row, season, call.now)) {
        throw Refusal::ByRule("The product is not on sale");
    }
    // The points are a threshold and not a price: they are compared, and buying leaves them as
    // they were. They are this season's points, so the threshold must be met again in a new
    // season.
    if (AnglerOf(call, call.characterId, season).points < row->minPoint) {
        throw Refusal::ByRule("Not enough fishing points for the product");
    }
    // Counts against the product's own period, given by `sellType`; the same template and table
    // feed the `purchaseCount` shown by `ProductsOf`.
    Contenders::PeriodPurchases<FishingShop> purchases(call, call.characterId, row->id, row->sellType);
    if (!purchases.Allows(body.count, Contenders::LimitUnlessZero(row->sellCount))) {
        throw Refusal::ByRule("The product's limit is reached");
    }
    // Widened before multiplying: a price of 50,000 times a count of 100,000 is 5,000,000,000,
    // which does not fit in 32 bits.
    Currencies::Spend(call, call.characterId, row->priceCurrencyId,
                      static_cast<int64_t>(row->priceCurrencyAmount) * body.count);
    // Records the whole count at once, so the next purchase in this period is measured against it.
    purchases.Add(call, body.count);
    Contenders::MailBundle(call, call.characterId, row->mailBundleId, SHOP_TAG, body.count, row->nameLmk);
    return {};
}

/// The jackpot's read answers both as the event's jackpot part and as the result of the last day drawn.
struct JackpotAnswer : ResponseFishingEventDto {
    // True only when the caller won the most recent day that has a winner, not when it won any
    // earlier day.
    bool isWin = false;
    std::vector<MailBundleDto> rewardedBundles;

    void Describe(Fields& f) {
        // Writes the inherited fields first and then adds its own two, so one object carries both
        // shapes that the game reads.
        ResponseFishingEventDto::Describe(f);
        f("isWin", isWin)("rewardedBundles", rewardedBundles);
    }
};

JackpotAnswer GetJackpot(Call& call) {
    // Building the state settles the jackpots that are due, so the query below can already find a
    // day drawn by this call.
    const ResponseFishingEventDto state = StateOf(call);
    // Only the jackpot's parts are copied over; the rest of the event stays at its defaults in
    // this answer.
    JackpotAnswer answer;
    answer.history = state.history;
    answer.myStatus = state.myStatus;
    answer.totalJackpotPoint = state.totalJackpotPoint;
    // Skips days without a winner, so after such a day the result shown is still that of the last
    // day that had one.
    const std::optional<Row> last = call.db.First(
        "SELECT * FROM fishing_jackpots WHERE season = ? AND winner != 0 ORDER BY day DESC LIMIT 1",
        {SeasonOf(call).id});
    answer.isWin = last && last->Int("winner") == call.characterId;
    if (answer.isWin) {
        // Rebuilds the reward for display from the default bundle and the stored bonus count.
        // Nothing is granted or marked here, so the call can be repeated.
        const FishingEventConstData& constants = Constants(call);
        answer.rewardedBundles = Contenders::BundleItems(call, constants.jackpotDefaultRewardMailBundleId);
        const std::vector<MailBundleDto> bonus = BonusBundlesOf(call, *last);
        answer.rewardedBundles.insert(answer.rewardedBundles.end(), bonus.begin(), bonus.end());
    }
    return answer;
}

// The routes all demand the caller's own character, which is why the handlers use
// `call.characterId` without checking it. The ending slash is part of each path.
const Route ROUTES[] = {
    {GET, "/fishing-event/{character}/event-status/", Access::OwnCharacter, GetState},
    {POST, "/fishing-event/{character}/fishing/", Access::OwnCharacter, Fish},
    {GET, "/fishing-event/{character}/quest/", Access::OwnCharacter, GetState},
    {POST, "/fishing-event/{character}/receive/reward/quest/", Access::OwnCharacter, TakeQuest},
    {GET, "/fishing-event/{character}/fishing-pass/", Access::OwnCharacter, GetState},
    {POST, "/fishing-event/{character}/receive/reward/fishing-pass/", Access::OwnCharacter, TakePassStep},
    {POST, "/fishing-event/{character}/receive/reward/fishing-pass/bonus/", Access::OwnCharacter,
     TakePassBonus},
    {POST, "/fishing-event/{character}/fishing-pass/purchase/", Access::OwnCharacter, BuyPass},
    {GET, "/fishing-event/{character}/product/", Access::OwnCharacter, GetState},
    {POST, "/fishing-event/{character}/product/purchase/", Access::OwnCharacter, BuyProduct},
    {GET, "/fishing-event/{character}/rank/character/", Access::OwnCharacter, CharacterRanking},
    {GET, "/fishing-event/{character}/rank/shock-troop/", Access::OwnCharacter, TroopRanking},
    {GET, "/fishing-event/{character}/rank/shock-troop/member/", Access::OwnCharacter, TroopMemberRanking},
    {GET, "/fishing-event/{character}/jackpot/", Access::OwnCharacter, GetJackpot},
};

}  // namespace
}  // namespace ember::backend
