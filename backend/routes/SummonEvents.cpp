/*
 * Works out when each summon event runs for a character and serves what the character does in it.
 * `RunOf` turns an event row into a run by the row's pivot type, `LatestRun` leaves out runs that
 * have not begun, and `PlayableRun` refuses those whose content is not open. Attendance, draws,
 * missions and ranking entries are stored under the run's id, so a new run starts from nothing. A
 * draw raises the count that the missions are measured by, sets the same total on the ranking
 * board and enters the character for the ranking rewards.
 */
#include "backend/routes/SummonEvents.h"

#include <algorithm>
#include <set>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/EventCalendar.h"
#include "backend/common/Progress.h"
#include "backend/common/Rankings.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Draws.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"

// The summon events' pages: the list of what runs, the day's attendance, draws by the board's chances, the
// draw missions and the shop. The client grants what attendance, draws and missions give; the shop's goods
// come by mail.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* SHOP_TAG = "summon event shop";
/// The draw page offers 1 and 10 at once.
constexpr int MOST_DRAWS_AT_ONCE = 10;
/// A run's id is its event's id times this, plus the day of its start: players who begin on one day share
/// their runs and rankings.
constexpr int RUN_IDS_PER_EVENT = 100000;
/// A product without limit sells at most this many at once when its row names none.
constexpr int DEFAULT_QUANTITY_PER_PURCHASE = 99;
// Tells the client that no day is open at all, as opposed to -1, which says that today's is
// already taken.
constexpr int NOTHING_TO_ATTEND = -2;

// Most of these tables are keyed by run, so a returning event starts with no attendance, draws or
// claimed missions and nothing has to be cleared. Purchases are keyed by product instead, with the
// period inside the row, so a product's limit follows its own period rather than the run.
const Schema SCHEMA{"summon_events", {R"(
    CREATE TABLE summon_event_attendance (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        last_index INTEGER NOT NULL,
        last_day INTEGER NOT NULL,
        PRIMARY KEY (character, run)
    ) STRICT;
    CREATE TABLE summon_event_draws (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, run)
    ) STRICT;
    CREATE TABLE summon_event_missions (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        mission INTEGER NOT NULL,
        PRIMARY KEY (character, run, mission)
    ) STRICT;
    CREATE TABLE summon_event_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT;
    -- The runs that a character took part in, and whether their ranking rewards are mailed.
    CREATE TABLE summon_event_entries (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        event INTEGER NOT NULL,
        content_end INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, run)
    ) STRICT
)"}};

using Shop = Contenders::Shop<"summon_event_purchases">;

// Names the event by its row's id, not by the run's id that the event list also sends.
struct EventBody {
    int eventId = 0;

    void Describe(Fields& f) { f.Required("eventId", eventId); }
};

// The missions may belong to different events, as the body names none. Repeated ids are dropped by
// `ClaimMissions`.
struct MissionBody {
    std::vector<int> missionIds;

    void Describe(Fields& f) { f.Required("missionIds", missionIds); }
};

// The count is taken as sent, and `Draw` checks its range before using it in a price.
struct DrawBody {
    int eventId = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("eventId", eventId);
        f.Required("count", count);
    }
};

// The moment that the turns of character-bound events are counted from.
DateTime CreatedOf(Context& context, int characterId) {
    return context.db.One("SELECT created FROM characters WHERE id = ?", {characterId}).Time("created");
}

// Event 12 with a start on day 20000 since the epoch gets 12 * 100000 + 20000 = 1220000. The time
// of day is dropped, so two starts of one event within the same day share an id. The result is an
// int, which holds for event ids up to 21473. Stored progress and boards hang on this number, so
// changing the formula would cut running events off from them.
int RunIdOf(const SummonEventData& event, DateTime start) {
    const auto day = static_cast<int64_t>((start - DateTime::UnixEpoch()).TotalDays());
    return event.id * RUN_IDS_PER_EVENT + static_cast<int>(day % RUN_IDS_PER_EVENT);
}

// A text that does not parse becomes the default time instead of an error, and `FixedRun` sorts
// out what follows from that.
DateTime FixedTime(const std::string& text) {
    return DateTime::TryParse(text).value_or(DateTime{});
}

// One run with the times of the row, the same for all characters. It is returned before its start
// as well, so callers have to compare the start with the clock.
std::optional<SummonEvents::Run> FixedRun(const SummonEventData& event) {
    const DateTime start = FixedTime(event.fixedEventStartTime);
    const DateTime contentEnd = FixedTime(event.fixedEventFinishTime);
    // This also catches a row where neither time parses, since both are then the same default
    // value.
    if (contentEnd <= start) {
        return std::nullopt;
    }
    const DateTime shopEnd = FixedTime(event.fixedEventShopFinishTime);
    // The run keeps a pointer to the event's row, so the row has to outlive it. The shop never
    // closes before the content: a shop end that is earlier is raised to the content's end.
    return SummonEvents::Run{.runId = RunIdOf(event, start),
                             .event = &event,
                             .start = start,
                             .contentEnd = contentEnd,
                             .end = std::max(contentEnd, shopEnd)};
}

/// Turns of the event's days, the first `startDelayDay` after the pivot's Korean midnight.
std::optional<SummonEvents::Run> TurnRun(const SummonEventData& event, DateTime pivot, DateTime now) {
    // Without this check an event of no days would lead to a division by zero below, or to a run
    // without length.
    if (event.eventDurationDay <= 0) {
        return std::nullopt;
    }
    // The delay is counted from midnight, so characters created in the morning and in the evening
    // of one Korean day get the same turns and thereby the same run ids.
    const DateTime first = Contenders::KoreanDayStart(pivot).AddDays(event.startDelayDay);
    if (now < first) {
        return std::nullopt;
    }
    // A turn is the event's days plus the pause after them, and a negative interval counts as no
    // pause. With 14 days and a pause of 7 a turn takes 21 days.
    const int turnDays = event.eventDurationDay + std::max(event.eventIntervalDay, 0);
    // At 50 days after the first start and 21 days a turn, 50 / 21 is cut to turn 2, which runs
    // from day 42 to day 56. During the pause the turn that just ended is returned, and an event
    // that does not loop stays at turn 0 for good.
    const int turn = event.isLoop ? static_cast<int>((now - first).TotalDays() / turnDays) : 0;
    const DateTime start = first.AddDays(static_cast<double>(turn) * turnDays);
    const DateTime end = start.AddDays(event.eventDurationDay);
    // The content closes early only if the active days are positive and fewer than the duration:
    // 10 active days of 14 leave the shop open for another 4. Otherwise both end together.
    const bool shorterContent = event.eventActiveDay > 0 && event.eventActiveDay < event.eventDurationDay;
    return SummonEvents::Run{.runId = RunIdOf(event, start),
                             .event = &event,
                             .start = start,
                             .contentEnd = shorterContent ? start.AddDays(event.eventActiveDay) : end,
                             .end = end};
}

/// The run that the operator's calendar has begun last, whose times hold for every character.
std::optional<SummonEvents::Run> CalendarRun(const SummonEventData& event, DateTime now) {
    // The calendar supplies the times, while the run's id is still made from the event and the
    // start day, so progress is stored as for the other kinds of runs.
    const std::optional<EventCalendar::Run> run =
        EventCalendar::LatestRun(EventCalendar::Kind::SummonEvent, event.id, now);
    if (!run) {
        return std::nullopt;
    }
    return SummonEvents::Run{.runId = RunIdOf(event, run->start),
                             .event = &event,
                             .start = run->start,
                             .contentEnd = run->contentEnd,
                             .end = run->end};
}

// The single place where an event's kind decides its times. An event out of service or with a
// pivot that is not handled here has no run, and so disappears from each page that looks it up.
// The result may lie in the future or in the past.
std::optional<SummonEvents::Run> RunOf(Context& context, int characterId, const SummonEventData& event) {
    if (!event.isService) {
        return std::nullopt;
    }
    switch (event.addPivotType) {
        case EventAddPivotType::FixedTime:
            return FixedRun(event);
        case EventAddPivotType::NoneCreate:
            return CalendarRun(event, context.now);
        case EventAddPivotType::CharacterCreatedTime:
        case EventAddPivotType::ServerCreatedTime:
            // The local server opens with the character's first day.
            return TurnRun(event, CreatedOf(context, characterId), context.now);
        default:
            return std::nullopt;
    }
}

// The gate for attending, drawing and claiming missions. The pages that only show something, and
// the shop, use `LatestRun` instead, because they stay of use after the content's end.
SummonEvents::Run PlayableRun(Call& call, int eventId) {
    std::optional<SummonEvents::Run> run = SummonEvents::LatestRun(call, call.characterId, eventId);
    if (!run || !run->IsPlayable(call.now)) {
        throw Refusal::ByRule("The summon event is not running");
    }
    return *run;
}

ResponseGetSummonEvent GetEvents(Call& call) {
    // The list is the first call of each visit to the events, so ended runs pay out here.
    SummonEvents::SettleEnded(call);
    ResponseGetSummonEvent answer;
    for (const SummonEventData& event : call.Shared().summonEventData) {
        // The list takes the run straight from `RunOf` and leaves the decision to `IsListed`,
        // without the check of the start that `LatestRun` makes.
        const std::optional<SummonEvents::Run> run = RunOf(call, call.characterId, event);
        if (!run || !run->IsListed(call.now)) {
            continue;
        }
        // `id` is the run's and `eventId` the row's, and it is the second that the other calls
        // send back. The finish time is the end of the shop, with the end of the content given
        // beside it.
        answer.activeEvents.push_back(
            {.id = run->runId,
             .eventId = event.id,
             .startedTime = run->start.ToString("o"),
             .finishedTime = run->end.ToString("o"),
             .contentFinishedTime = run->contentEnd.ToString("o"),
             .matchingServers = {std::to_string(World::ServerOf(call, call.characterId))}});
    }
    return answer;
}

// Attendance: one day's reward each Korean day, in the order of the days.

int AttendanceDays(Context& context, int eventId) {
    // Day indexes count from 0, so the highest one plus 1 is the number of days: 0 to 6 make 7.
    // The rows may come in any order, and an event without rows has 0 days.
    int days = 0;
    for (const SummonEventAttendanceData& day : context.Shared().summonEventAttendanceData) {
        if (day.summonEventId == eventId) {
            days = std::max(days, day.dayIndex + 1);
        }
    }
    return days;
}

// Both the attendance page and `Attend` take their answer from here, so the page offers exactly
// what can be claimed.
ResponseGetSummonEventAttendance AttendanceOf(Call& call, const SummonEvents::Run& run) {
    ResponseGetSummonEventAttendance answer;
    const std::optional<Row> row = call.db.First(
        "SELECT last_index, last_day FROM summon_event_attendance WHERE character = ? AND run = ?",
        {call.characterId, run.runId});
    // Without a row nothing was attended, and -1 makes day 0 the next one.
    answer.lastAttendedIndex = row ? row->Int("last_index") : -1;
    const bool attendedToday = row && row->Time("last_day") == Contenders::KoreanDayStart(call.now);
    const int next = answer.lastAttendedIndex + 1;
    // The next day follows the last one attended, not the calendar: a player who took index 2 and
    // then stayed away for three days is offered index 3. On the day of the last reward the answer
    // is -1, and from the following day on it is -2.
    if (attendedToday) {
        answer.attendableIndex = -1;
    } else if (run.IsPlayable(call.now) && next < AttendanceDays(call, run.event->id)) {
        answer.attendableIndex = next;
    } else {
        answer.attendableIndex = NOTHING_TO_ATTEND;
    }
    return answer;
}

ResponseGetSummonEventAttendance GetAttendance(Call& call) {
    const std::optional<SummonEvents::Run> run =
        SummonEvents::LatestRun(call, call.characterId, call.QueryInt("eventId"));
    // A run whose content is over still answers, with nothing left to attend.
    if (!run) {
        throw Refusal::ByRule("The summon event has not begun");
    }
    return AttendanceOf(call, *run);
}

// Lists the items of several bundles one after the other, without merging equal ones. Each item is
// a copy, so multiplying its count does not touch the list it came from: 3 pieces taken twice
// become 6.
std::vector<MailBundleDto> ItemsOf(Context& context, const std::vector<int>& bundles, int times = 1) {
    std::vector<MailBundleDto> items;
    for (const int bundle : bundles) {
        for (MailBundleDto item : Contenders::BundleItems(context, bundle)) {
            item.itemCount *= times;
            items.push_back(item);
        }
    }
    return items;
}

ResponsePostSummonEventAttendance Attend(Call& call, const EventBody& body) {
    const SummonEvents::Run run = PlayableRun(call, body.eventId);
    // Both negative answers end here, the one for today's reward already taken and the one for
    // nothing left.
    const int index = AttendanceOf(call, run).attendableIndex;
    if (index < 0) {
        throw Refusal::ByRule("Nothing to attend today");
    }
    // The one row of the character and run moves on to this index and day, which closes attendance
    // until the next Korean midnight.
    call.db.Run("REPLACE INTO summon_event_attendance VALUES (?, ?, ?, ?)",
                {call.characterId, run.runId, index, Contenders::KoreanDayStart(call.now)});
    ResponsePostSummonEventAttendance answer;
    // Several rows may share a day index, and each of them adds its bundles.
    for (const SummonEventAttendanceData& day : call.Shared().summonEventAttendanceData) {
        if (day.summonEventId == body.eventId && day.dayIndex == index) {
            const std::vector<MailBundleDto> items = ItemsOf(call, day.mailBundleIds);
            answer.receivedBundles.insert(answer.receivedBundles.end(), items.begin(), items.end());
        }
    }
    AnnounceRewards(call, call.characterId, answer.receivedBundles);
    return answer;
}

// Draws and their missions.

int DrawsOf(Context& context, int characterId, int runId) {
    // The draws made so far in this run. A missing row means none.
    const std::optional<Row> row = context.db.First(
        "SELECT count FROM summon_event_draws WHERE character = ? AND run = ?", {characterId, runId});
    return row ? row->Int("count") : 0;
}

// Everything that can be refused for the request or the event is checked before the price is
// taken. The prizes are drawn after that, and the totals are written once for the whole batch.
ResponsePostSummonEventDraw Draw(Call& call, const DrawBody& body) {
    Require(body.count >= 1 && body.count <= MOST_DRAWS_AT_ONCE, "A draw is of 1 to 10");
    const SummonEvents::Run run = PlayableRun(call, body.eventId);
    // The two lists run in parallel: the index that `DrawIndex` picks from the chances is used in
    // the prizes, so both must be filled together.
    std::vector<const SummonEventSummonData*> prizes;
    std::vector<float> chances;
    for (const SummonEventSummonData& prize : call.Shared().summonEventSummonData) {
        if (prize.summonEventId == body.eventId) {
            prizes.push_back(&prize);
            chances.push_back(prize.summonChance);
        }
    }
    // Stops before the payment, since a draw from an empty list would have no prize to point to.
    if (prizes.empty()) {
        throw Refusal::ByRule("The summon event has no board");
    }
    // The cost is widened before the product, as ten draws at 300000000 each would not fit an int.
    Currencies::Spend(call, call.characterId, run.event->summonCostKey,
                      int64_t{run.event->summonCostValue} * body.count);
    ResponsePostSummonEventDraw answer;
    for (int draw = 0; draw < body.count; ++draw) {
        // Each draw uses the full board again, so one prize can come up several times in a batch.
        const SummonEventSummonData& prize = *prizes[DrawIndex(call, chances)];
        answer.receivedRewardIds.push_back(prize.id);
        const std::vector<MailBundleDto> items = ItemsOf(call, prize.mailBundleIds);
        answer.receivedBundles.insert(answer.receivedBundles.end(), items.begin(), items.end());
    }
    AnnounceRewards(call, call.characterId, answer.receivedBundles);
    // A batch of 10 after 25 earlier draws stores 35. The same total goes to the missions' count
    // and to the ranking board, which keeps the two in step.
    const int total = DrawsOf(call, call.characterId, run.runId) + body.count;
    call.db.Run("REPLACE INTO summon_event_draws VALUES (?, ?, ?)", {call.characterId, run.runId, total});
    Rankings::SetScore(call, SummonEvents::DrawBoard(run.runId), call.characterId, total);
    // Repeated with each batch, as only the first call for a run adds an entry. The entry is what
    // `SettleEnded` looks for when the run is over.
    SummonEvents::Join(call, call.characterId, run);
    // Listeners hear of the batch after the count, the score and the entry are written.
    Announce(call, SummonEvents::Drawn{call.characterId, body.count});
    return answer;
}

// The row's existence is the whole answer, since a claim writes it and nothing here removes it.
bool IsRewarded(Context& context, int characterId, int runId, int missionId) {
    return context.db
        .First("SELECT 1 FROM summon_event_missions WHERE character = ? AND run = ? AND mission = ?",
               {characterId, runId, missionId})
        .has_value();
}

// An event that has not begun gives an empty list, not a refusal.
ResponseGetSummonEventMission GetMissions(Call& call) {
    const int eventId = call.QueryInt("eventId");
    ResponseGetSummonEventMission answer;
    const std::optional<SummonEvents::Run> run = SummonEvents::LatestRun(call, call.characterId, eventId);
    if (!run) {
        return answer;
    }
    // This field carries the number of draws, not the amount of currency spent on them.
    answer.totalSummonCostUseCount = DrawsOf(call, call.characterId, run->runId);
    for (const SummonEventMissionData& mission : call.Shared().summonEventMissionData) {
        if (mission.summonEventId == eventId) {
            answer.missions.push_back(
                {.missionId = mission.id,
                 .processAmount = std::min(answer.totalSummonCostUseCount, mission.missionValue),
                 .hasRewarded = IsRewarded(call, call.characterId, run->runId, mission.id)});
        }
    }
    return answer;
}

// Claims a list of missions in the order of their ids. One mission that is unknown or not due
// refuses the whole call, so the client gets either all the rewards it asked for or none in the
// answer.
ResponsePostSummonEventMission ClaimMissions(Call& call, const MissionBody& body) {
    // A mission listed twice is claimed once.
    const std::set<int> ids(body.missionIds.begin(), body.missionIds.end());
    ResponsePostSummonEventMission answer;
    for (const int id : ids) {
        const SummonEventMissionData* mission =
            call.Shared().summonEventMissionData.Find(&SummonEventMissionData::id, id);
        if (!mission) {
            throw Refusal::ByRule("No such summon event mission");
        }
        // Looked up for each mission, because the list may mix events, and each mission is
        // measured by the draws of its own event's run.
        const SummonEvents::Run run = PlayableRun(call, mission->summonEventId);
        // Reaching the goal exactly is enough: with a goal of 30 the claim is refused at 29 draws
        // and allowed at 30.
        if (DrawsOf(call, call.characterId, run.runId) < mission->missionValue ||
            IsRewarded(call, call.characterId, run.runId, id)) {
            throw Refusal::ByRule("The mission's reward is not due");
        }
        // The claim is written inside the loop, and the table's key admits one row for a mission
        // in a run.
        call.db.Run("INSERT INTO summon_event_missions VALUES (?, ?, ?)", {call.characterId, run.runId, id});
        const std::vector<MailBundleDto> items = ItemsOf(call, mission->mailBundleIds);
        answer.receivedBundles.insert(answer.receivedBundles.end(), items.begin(), items.end());
    }
    AnnounceRewards(call, call.characterId, answer.receivedBundles);
    return answer;
}

// The shop, open until the run's shop end.

DateTime ShopEndOf(const SummonEventProductData& product, const SummonEvents::Run& run) {
    // A product either closes with the content or stays until the end of the shop, which `Run`
    // holds as its `end`.
    return product.productFinishType == SummonEventProductFinishType::ContentFinishTime ? run.contentEnd
                                                                                        : run.end;
}

// The start is part of the sale and the end is not.
struct Sale {
    DateTime start;
    DateTime end;
};

/// The product sells within both the shop's run and its own sale times, where it has them.
Sale SaleOf(const SummonEventProductData& product, const SummonEvents::Run& run) {
    // A sale time that does not parse sets no limit of its own. In a run from day 0 to day 14, a
    // product sold until day 10 closes on day 10, and one sold until day 20 closes on day 14. If
    // the two spans do not meet, the start is not before the end and the product is not on sale at
    // any time.
    const std::optional<DateTime> from = DateTime::TryParse(product.sellStartTimeIsoString);
    const std::optional<DateTime> until = DateTime::TryParse(product.sellEndTimeIsoString);
    const DateTime shopEnd = ShopEndOf(product, run);
    return {.start = from ? std::max(*from, run.start) : run.start,
            .end = until ? std::min(*until, shopEnd) : shopEnd};
}

// The product list and `Purchase` share this test, so a product that leaves the list can no longer
// be bought.
bool IsOnSale(Context& context, const SummonEventProductData& product, const SummonEvents::Run& run) {
    const Sale sale = SaleOf(product, run);
    return product.isService && sale.start <= context.now && context.now < sale.end;
}

// Fills the product's entry for the client from its row, the run and the character's purchases.
TimeDealProductDto ProductOf(Context& context, int characterId, const SummonEventProductData& product,
                             const SummonEvents::Run& run) {
    TimeDealProductDto dto;
    dto.id = product.id;
    dto.nameLmk = product.nameLmk;
    dto.priceCurrencyId = product.priceCurrencyId;
    dto.priceCurrencyAmount = product.priceCurrencyAmount;
    const Sale sale = SaleOf(product, run);
    // These are the narrowed times from `SaleOf`, not the row's own, so the client sees when the
    // sale really opens and closes.
    dto.sellStartTimeIsoString = Contenders::KoreanTimeText(sale.start);
    dto.sellEndTimeIsoString = Contenders::KoreanTimeText(sale.end);
    dto.sellType = product.sellType;
    dto.sellCount = product.sellCount;
    // Counted for the period of the sell type, the same measure that `Purchase` checks the limit
    // against.
    dto.currentPurchasedCount =
        Contenders::PurchasedInPeriod<Shop>(context, characterId, product.id, product.sellType);
    // The items of a single unit, whatever number the player goes on to buy.
    dto.mailBundles = ItemsOf(context, product.mailBundleIds);
    dto.minLevel = product.minLevel;
    dto.localizedNames = product.localizedNames;
    dto.tag = product.tag;
    dto.quantityPerPurchase = product.quantityPerPurchase;
    return dto;
}

ResponseGetSummonEventPurchaseAble GetProducts(Call& call) {
    const int eventId = call.QueryInt("eventId");
    ResponseGetSummonEventPurchaseAble answer;
    const std::optional<SummonEvents::Run> run = SummonEvents::LatestRun(call, call.characterId, eventId);
    if (!run) {
        return answer;
    }
    for (const SummonEventProductData& product : call.Shared().summonEventShopProductData) {
        // Only the event, the service flag and the sale times decide the listing. A product whose
        // limit is used up or whose level is too high for the character stays listed, with the
        // data that shows it.
        if (product.eventId == eventId && IsOnSale(call, product, *run)) {
            answer.purchases.push_back(ProductOf(call, call.characterId, product, *run));
        }
    }
    return answer;
}

/// Whether one purchase may take `count` units: what the period leaves of a limited product, or a purchase's
/// quantity of one without limit.
bool Allows(const Contenders::PeriodPurchases<Shop>& purchases, const SummonEventProductData& product,
            int count) {
    // The count has no lower bound here, so the caller has to refuse 0 and negative numbers
    // itself. For a product without limit, a row quantity of 10 allows 10 at once, and a row
    // quantity of 0 allows 99 but not 100.
    if (IsCountedLimit(product.sellType)) {
        return purchases.Allows(count, product.sellCount);
    }
    return count <=
           (product.quantityPerPurchase > 0 ? product.quantityPerPurchase : DEFAULT_QUANTITY_PER_PURCHASE);
}

// The checks run from the product to the character to the amount, and the price is taken after the
// last of them. The purchase is then counted and the goods are mailed.
ResponseSuccessCodeBase Purchase(Call& call, const Contenders::PurchaseBody& body) {
    const SummonEventProductData* product =
        call.Shared().summonEventShopProductData.Find(&SummonEventProductData::id, body.productId);
    if (!product) {
        throw Refusal::ByRule("No such summon event product");
    }
    // The run may be past its content's end, since many products sell until the shop closes;
    // `IsOnSale` draws the line.
    const std::optional<SummonEvents::Run> run =
        SummonEvents::LatestRun(call, call.characterId, product->eventId);
    if (!run || !IsOnSale(call, *product, *run)) {
        throw Refusal::ByRule("The product is not on sale");
    }
    Progress::RequireLevel(call, call.characterId, product->minLevel);
    // Checks the price against the goods of one unit, before any currency moves.
    Currencies::RequireSoldFor(call, {product->priceCurrencyId, product->priceCurrencyAmount},
                               Currencies::GoodsOf(call, product->mailBundleIds));
    Contenders::PeriodPurchases<Shop> purchases(call, call.characterId, product->id, product->sellType);
    // The lower bound is tested first because `Allows` would let a negative count pass, and that
    // would turn the price below negative.
    if (body.count < 1 || !Allows(purchases, *product, body.count)) {
        throw Refusal::ByRule("The product's limit does not allow that many");
    }
    // Widened to 64 bits before the product, so that a high price times a large count does not
    // overflow.
    Currencies::Spend(call, call.characterId, product->priceCurrencyId,
                      int64_t{product->priceCurrencyAmount} * body.count);
    purchases.Add(call, body.count);
    // Each bundle is mailed once with the count passed along, instead of one mail call for each
    // unit.
    for (const int bundle : product->mailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, SHOP_TAG, body.count, product->nameLmk);
    }
    return {};
}

const Route ROUTES[] = {
    {GET, "/summon-event/{character}", Access::OwnCharacter, GetEvents},
    {GET, "/summon-event/{character}/attendance", Access::OwnCharacter, GetAttendance},
    {POST, "/summon-event/{character}/attendance", Access::OwnCharacter, Attend},
    {GET, "/summon-event/{character}/mission", Access::OwnCharacter, GetMissions},
    {POST, "/summon-event/{character}/mission/reward", Access::OwnCharacter, ClaimMissions},
    {POST, "/summon-event/{character}/summon", Access::OwnCharacter, Draw},
    {GET, "/summon-event/{character}/purchase", Access::OwnCharacter, GetProducts},
    {POST, "/summon-event/{character}/purchase", Access::OwnCharacter, Purchase},
};

}  // namespace

// The lookup that the pages and the rankings share. It gives nothing for an unknown event, for one
// without a run and for one that has not begun. A run that is over is still returned, so callers
// that need it open have to ask the run.
std::optional<SummonEvents::Run> SummonEvents::LatestRun(Context& context, int characterId, int eventId) {
    const SummonEventData* event = context.Shared().summonEventData.Find(&SummonEventData::id, eventId);
    if (!event) {
        return std::nullopt;
    }
    std::optional<Run> run = RunOf(context, characterId, *event);
    // Needed for fixed events above all, whose run is known long before it starts.
    if (!run || context.now < run->start) {
        return std::nullopt;
    }
    return run;
}

// Run 1220000 gives "SummonEvent/1220000". Writers and readers of the ranking meet by this name
// alone, so both have to build it here.
std::string SummonEvents::DrawBoard(int runId) {
    return "SummonEvent/" + std::to_string(runId);
}

// The separate prefix lets the draws and the dungeon of one run keep two boards under the same run
// id.
std::string SummonEvents::DungeonBoard(int runId) {
    return "SummonEventDungeon/" + std::to_string(runId);
}

// May be called any number of times for a run. An existing entry is left untouched, which keeps
// its settled mark and its saved content end; replacing the row would set the mark back to 0 and
// pay the rewards again.
void SummonEvents::Join(Context& context, int characterId, const Run& run) {
    context.db.Run(
        "INSERT OR IGNORE INTO summon_event_entries (character, run, event, content_end) "
        "VALUES (?, ?, ?, ?)",
        {characterId, run.runId, run.event->id, run.contentEnd});
}

}  // namespace ember::backend
