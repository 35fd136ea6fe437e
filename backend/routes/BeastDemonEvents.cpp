#include "backend/routes/BeastDemonEvents.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The beast demon event runs for each character on its own: the game starts it once beast demons open,
// and the run takes the first row of `beastDemonEventData` that may start and that the character has not
// run, from the Korean midnight a delay of days on, for the row's days. A finished run gives way to the
// next row at the next start. The run's summons fill its pass; its daily quests count from midnight to
// midnight in Korea, the actions that the game reports bounded by the quests' goals and the others counted
// here from the calls that make them. Quest and pass rewards are answered for the game to grant, each
// taken once; packages are mailed.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The claims' id that takes every cleared entry not yet rewarded.
constexpr int ALL_ENTRIES = -1;
/// What the quantity of one package purchase may be at most, as the game's confirm offers it.
constexpr int MAX_PURCHASE_COUNT = 99;
constexpr const char* PACKAGE_TAG = "beast demon event package";
/// A clear of every boss raid at once reports each of the six.
constexpr ReportedActions::Pace REPORTS{.feature = "beast demon event quests", .burst = 6};

const Schema SCHEMA{"beast_demon_events", {R"(
    CREATE TABLE beast_demon_event_runs (
        character INTEGER NOT NULL REFERENCES characters,
        event INTEGER NOT NULL,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL,
        summons INTEGER NOT NULL,
        PRIMARY KEY (character, event)
    ) STRICT;
    CREATE TABLE beast_demon_event_quests (
        character INTEGER NOT NULL REFERENCES characters,
        event INTEGER NOT NULL,
        day INTEGER NOT NULL,
        type INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        PRIMARY KEY (character, event, day, type)
    ) STRICT;
    CREATE TABLE beast_demon_event_taken (
        character INTEGER NOT NULL REFERENCES characters,
        event INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        row INTEGER NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (character, event, kind, row, day)
    ) STRICT;
    CREATE TABLE beast_demon_event_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT;
    -- The store's receipts of packages bought for money, each delivered once.
    CREATE TABLE beast_demon_event_receipts (
        character INTEGER NOT NULL REFERENCES characters,
        receipt TEXT NOT NULL,
        product INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (character, receipt)
    ) STRICT
)"}};

/// What a row of `beast_demon_event_taken` is. A pass step is taken once a run, so its day is the run's
/// start.
enum TakenKind {
    QUEST_TAKEN = 0,
    PASS_TAKEN = 1,
};

struct PackageShop {
    static constexpr SqlPart PURCHASES{"beast_demon_event_purchases"};
};

struct Run {
    int eventId = 0;
    DateTime start;
    DateTime end;
    int summons = 0;

    bool Holds(DateTime now) const { return !(now < start) && !(end < now); }
};

Run RunOf(const Row& row) {
    return {.eventId = row.Int("event"),
            .start = row.Time("start"),
            .end = row.Time("end"),
            .summons = row.Int("summons")};
}

std::optional<Run> LatestRun(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM beast_demon_event_runs WHERE character = ? ORDER BY start DESC LIMIT 1",
        {characterId});
    return row ? std::optional(RunOf(*row)) : std::nullopt;
}

std::optional<Run> RunningRun(Context& context, int characterId) {
    std::optional<Run> run = LatestRun(context, characterId);
    return run && run->Holds(context.now) ? run : std::nullopt;
}

Run LatestOrRefuse(Call& call) {
    const std::optional<Run> run = LatestRun(call, call.characterId);
    if (!run) {
        throw Refusal::ByRule("No beast demon event has started");
    }
    return *run;
}

Run RunningOrRefuse(Context& context, int characterId) {
    const std::optional<Run> run = RunningRun(context, characterId);
    if (!run) {
        throw Refusal::ByRule("The beast demon event does not run");
    }
    return *run;
}

Run RunningOrRefuse(Call& call) {
    return RunningOrRefuse(call, call.characterId);
}

// The run's rows.

template <class Rows>
auto RowsOf(const Rows& table, int eventId) {
    std::vector<typename Rows::value_type> rows;
    std::ranges::copy_if(table, std::back_inserter(rows),
                         [eventId](const auto& row) { return row.eventId == eventId; });
    return rows;
}

std::vector<BeastDemonEventDailyQuestData> QuestRows(Context& context, int eventId) {
    return RowsOf(context.Shared().beastDemonEventDailyQuestData.Rows(), eventId);
}

std::vector<BeastDemonEventSummonPassData> PassRows(Context& context, int eventId) {
    return RowsOf(context.Shared().beastDemonEventSummonPassData.Rows(), eventId);
}

std::vector<BeastDemonEventPackageData> PackageRows(Context& context, int eventId) {
    return RowsOf(context.Shared().beastDemonEventPackageData.Rows(), eventId);
}

// Progress.

DateTime Today(Context& context) {
    return Contenders::KoreanDayStart(context.now);
}

int64_t ProgressOf(Context& context, int characterId, int eventId, MissionPassMissionType type) {
    const std::optional<Row> row = context.db.First(
        "SELECT amount FROM beast_demon_event_quests WHERE character = ? AND event = ? AND day = ? AND type "
        "= ?",
        {characterId, eventId, Today(context), static_cast<int>(type)});
    return row ? row->Int64("amount") : 0;
}

bool IsTaken(Context& context, int characterId, int eventId, TakenKind kind, int rowId, DateTime day) {
    return context.db
        .First(
            "SELECT 1 FROM beast_demon_event_taken WHERE character = ? AND event = ? AND kind = ? AND row = "
            "? "
            "AND day = ?",
            {characterId, eventId, static_cast<int>(kind), rowId, day})
        .has_value();
}

/// A quest that pays a currency that the server counts is taken by one character of an account a day: its
/// actions, such as a chat line, cost a free character nothing, and an account may hold ten of them.
bool PaysCountedGoods(Context& context, const BeastDemonEventDailyQuestData& row) {
    return std::ranges::any_of(
        Contenders::BundleItems(context, row.rewardMailBundleId),
        [&](const MailBundleDto& item) { return Currencies::IsCounted(context, item.itemId); });
}

bool IsTakenByAccount(Context& context, int characterId, int eventId, int rowId, DateTime day) {
    return context.db
        .First(
            "SELECT 1 FROM beast_demon_event_taken WHERE event = ? AND kind = ? AND row = ? AND day = ? AND "
            "character IN (SELECT id FROM characters WHERE account = "
            "(SELECT account FROM characters WHERE id = ?))",
            {eventId, static_cast<int>(QUEST_TAKEN), rowId, day, characterId})
        .has_value();
}

bool IsQuestTaken(Context& context, int characterId, int eventId, const BeastDemonEventDailyQuestData& row) {
    const DateTime today = Today(context);
    return IsTaken(context, characterId, eventId, QUEST_TAKEN, row.id, today) ||
           (PaysCountedGoods(context, row) && IsTakenByAccount(context, characterId, eventId, row.id, today));
}

void MarkTaken(Context& context, int characterId, int eventId, TakenKind kind, int rowId, DateTime day) {
    context.db.Run("INSERT INTO beast_demon_event_taken VALUES (?, ?, ?, ?, ?)",
                   {characterId, eventId, static_cast<int>(kind), rowId, day});
}

// The answer.

ResponseBeastDemonEventQuest QuestOf(Context& context, int characterId, const Run& run,
                                     const BeastDemonEventDailyQuestData& row) {
    const int64_t progress = ProgressOf(context, characterId, run.eventId, row.questType);
    return {.questNameLmk = row.questNameLmk.value,
            .questValue = static_cast<int>(row.questValue),
            .rewardMailBundleId = row.rewardMailBundleId,
            .id = row.id,
            .questType = static_cast<int>(row.questType),
            .eventId = row.eventId,
            .isCleared = progress >= row.questValue,
            .isRewarded = IsQuestTaken(context, characterId, run.eventId, row),
            .progressAmount = static_cast<int>(std::min(progress, row.questValue))};
}

ResponseBeastDemonEventSummonPass PassStepOf(Context& context, int characterId, const Run& run,
                                             const BeastDemonEventSummonPassData& row) {
    return {.id = row.id,
            .missionValue = static_cast<int>(row.missionValue),
            .rewardMailBundleId = row.rewardMailBundleId,
            .eventId = row.eventId,
            .isCleared = run.summons >= row.missionValue,
            .isRewarded = IsTaken(context, characterId, run.eventId, PASS_TAKEN, row.id, run.start)};
}

ResponseBeastDemonEventProduct ProductOf(Context& context, int characterId,
                                         const BeastDemonEventPackageData& row) {
    return {.id = row.id,
            .sellCount = row.sellCount,
            .nameLmk = row.nameLmk.value,
            .priceId = row.priceId,
            .priceAmount = row.priceAmount,
            .rewardMailBundleId = row.rewardMailBundleId,
            .eventId = row.eventId,
            .resetType = static_cast<int>(row.resetType),
            .inAppProductId = row.inAppProductId,
            .worthValue = row.worthValue,
            .purchaseCount =
                Contenders::PurchasedInPeriod<PackageShop>(context, characterId, row.id, row.resetType)};
}

/// The run's lists, which every answer of the event carries.
template <class Answer>
void FillLists(Context& context, int characterId, const Run& run, Answer& answer) {
    for (const BeastDemonEventDailyQuestData& row : QuestRows(context, run.eventId)) {
        answer.quest.push_back(QuestOf(context, characterId, run, row));
    }
    for (const BeastDemonEventSummonPassData& row : PassRows(context, run.eventId)) {
        answer.summonPass.push_back(PassStepOf(context, characterId, run, row));
    }
    for (const BeastDemonEventPackageData& row : PackageRows(context, run.eventId)) {
        answer.product.push_back(ProductOf(context, characterId, row));
    }
}

ResponseBeastDemonEventDto StateOf(Context& context, int characterId, const Run& run) {
    ResponseBeastDemonEventDto answer;
    answer.eventId = run.eventId;
    answer.startTime = run.start.ToString("o");
    answer.endTime = run.end.ToString("o");
    answer.summonCount = run.summons;
    FillLists(context, characterId, run, answer);
    return answer;
}

// The calls.

/// The first row that may start and that the character has not run.
const BeastDemonEventData* NextEvent(Context& context, int characterId) {
    for (const BeastDemonEventData& row : context.Shared().beastDemonEventData) {
        const bool ran = context.db
                             .First("SELECT 1 FROM beast_demon_event_runs WHERE character = ? AND event = ?",
                                    {characterId, row.id})
                             .has_value();
        if (row.canStart && !ran) {
            return &row;
        }
    }
    return nullptr;
}

ResponseBeastDemonEventDto Start(Call& call) {
    const std::optional<Run> latest = LatestRun(call, call.characterId);
    if (latest && !(latest->end < call.now)) {
        return StateOf(call, call.characterId, *latest);
    }
    const BeastDemonEventData* next = NextEvent(call, call.characterId);
    if (!next) {
        if (latest) {
            return StateOf(call, call.characterId, *latest);
        }
        throw Refusal::ByRule("No beast demon event can start");
    }
    const DateTime start = Today(call) + TimeSpan::FromDays(next->startDelayDay);
    const Run run{
        .eventId = next->id, .start = start, .end = start + TimeSpan::FromDays(next->eventDurationDay)};
    call.db.Run("INSERT INTO beast_demon_event_runs VALUES (?, ?, ?, ?, 0)",
                {call.characterId, run.eventId, run.start, run.end});
    return StateOf(call, call.characterId, run);
}

ResponseBeastDemonEventDto GetState(Call& call) {
    return StateOf(call, call.characterId, LatestOrRefuse(call));
}

/// Adds to the day's progress of the type, never past the largest goal of the run's quests of that type, so
/// that an inflated report clears no more than one honest report of a whole quest would.
void AddProgress(Context& context, int characterId, const Run& run, MissionPassMissionType type,
                 int64_t amount) {
    int64_t goal = 0;
    for (const BeastDemonEventDailyQuestData& row : QuestRows(context, run.eventId)) {
        goal = row.questType == type ? std::max(goal, row.questValue) : goal;
    }
    if (goal == 0 || amount <= 0) {
        return;
    }
    const int64_t progress = std::min(ProgressOf(context, characterId, run.eventId, type) + amount, goal);
    context.db.Run("REPLACE INTO beast_demon_event_quests VALUES (?, ?, ?, ?, ?)",
                   {characterId, run.eventId, Today(context), static_cast<int>(type), progress});
}

struct QuestClearBody {
    int questType = 0;
    int64_t processAmount = 0;

    void Describe(Fields& f) {
        f.Required("questType", questType);
        f.Required("processAmount", processAmount);
    }
};

ResponseBeastDemonEventDto ClearQuest(Call& call, const QuestClearBody& body) {
    const auto type = static_cast<MissionPassMissionType>(body.questType);
    Require(body.processAmount >= 1, "A report counts at least one");
    Require(!ReportedActions::IsSeenHere(type), "The server counts this quest itself");
    const Run run = RunningOrRefuse(call);
    const int64_t counted =
        ReportedActions::Counted(call, call.characterId, REPORTS, type, body.processAmount);
    AddProgress(call, call.characterId, run, type, counted);
    return StateOf(call, call.characterId, run);
}

/// The answer of a claim: what was taken, and the run's lists as they now stand.
ResponseBeastDemonEventReward Rewarded(Call& call, const Run& run, int id, std::vector<int> bundles) {
    if (bundles.empty()) {
        throw Refusal::ByRule("Nothing of the beast demon event waits");
    }
    ResponseBeastDemonEventReward answer;
    answer.id = id;
    for (const int bundle : bundles) {
        const std::vector<MailBundleDto> items = Contenders::BundleItems(call, bundle);
        answer.rewardedBundles.insert(answer.rewardedBundles.end(), items.begin(), items.end());
    }
    AnnounceRewards(call, call.characterId, answer.rewardedBundles);
    FillLists(call, call.characterId, run, answer);
    return answer;
}

struct QuestRewardBody {
    int questId = 0;

    void Describe(Fields& f) { f.Required("questId", questId); }
};

ResponseBeastDemonEventReward TakeQuests(Call& call, const QuestRewardBody& body) {
    const Run run = RunningOrRefuse(call);
    std::vector<int> bundles;
    for (const BeastDemonEventDailyQuestData& row : QuestRows(call, run.eventId)) {
        if (body.questId != ALL_ENTRIES && body.questId != row.id) {
            continue;
        }
        const ResponseBeastDemonEventQuest quest = QuestOf(call, call.characterId, run, row);
        if (quest.isCleared && !quest.isRewarded) {
            MarkTaken(call, call.characterId, run.eventId, QUEST_TAKEN, row.id, Today(call));
            bundles.push_back(row.rewardMailBundleId);
        }
    }
    return Rewarded(call, run, body.questId, std::move(bundles));
}

struct PassRewardBody {
    int summonPassDataId = 0;

    void Describe(Fields& f) { f.Required("summonPassDataId", summonPassDataId); }
};

ResponseBeastDemonEventReward TakePassSteps(Call& call, const PassRewardBody& body) {
    const Run run = RunningOrRefuse(call);
    std::vector<int> bundles;
    for (const BeastDemonEventSummonPassData& row : PassRows(call, run.eventId)) {
        if (body.summonPassDataId != ALL_ENTRIES && body.summonPassDataId != row.id) {
            continue;
        }
        const ResponseBeastDemonEventSummonPass step = PassStepOf(call, call.characterId, run, row);
        if (step.isCleared && !step.isRewarded) {
            MarkTaken(call, call.characterId, run.eventId, PASS_TAKEN, row.id, run.start);
            bundles.push_back(row.rewardMailBundleId);
        }
    }
    return Rewarded(call, run, body.summonPassDataId, std::move(bundles));
}

bool IsLimited(ResetType reset) {
    return reset != ResetType::None && reset != ResetType::Undefined;
}

/// A package of the running event and what the character bought of it in the period.
struct PackageSale {
    BeastDemonEventPackageData row;
    Contenders::PeriodPurchases<PackageShop> purchases;
};

/// Refuses a package that the event does not sell, or whose limit `count` more would pass.
PackageSale SaleOf(Context& context, int characterId, int productId, int count) {
    Require(count >= 1 && count <= MAX_PURCHASE_COUNT, "A purchase buys one to 99");
    const Run run = RunningOrRefuse(context, characterId);
    const std::vector<BeastDemonEventPackageData> rows = PackageRows(context, run.eventId);
    const auto row = std::ranges::find(rows, productId, &BeastDemonEventPackageData::id);
    Require(row != rows.end(), "No such package in the event");
    Contenders::PeriodPurchases<PackageShop> purchases(context, characterId, row->id, row->resetType);
    if (!purchases.Allows(count, IsLimited(row->resetType) ? std::optional(row->sellCount) : std::nullopt)) {
        throw Refusal::ByRule("The package's limit is reached");
    }
    return {*row, purchases};
}

void Deliver(Context& context, int characterId, PackageSale& sale, int count) {
    sale.purchases.Add(context, count);
    Contenders::MailBundle(context, characterId, sale.row.rewardMailBundleId, PACKAGE_TAG, count,
                           sale.row.nameLmk);
}

/// A price in a currency that this server holds is taken here; any other the game has taken already, and it
/// buys no counted currency.
ResponseSuccessCodeBase BuyPackage(Call& call, const Contenders::PurchaseBody& body) {
    PackageSale sale = SaleOf(call, call.characterId, body.productId, body.count);
    Currencies::RequireSoldFor(call, {sale.row.priceId, sale.row.priceAmount},
                               Contenders::BundleItems(call, sale.row.rewardMailBundleId));
    Currencies::Spend(call, call.characterId, sale.row.priceId,
                      static_cast<int64_t>(sale.row.priceAmount) * body.count);
    Deliver(call, call.characterId, sale, body.count);
    return {};
}

void CountQuest(Context& context, int characterId, MissionPassMissionType type, int64_t amount) {
    if (const std::optional<Run> run = RunningRun(context, characterId)) {
        AddProgress(context, characterId, *run, type, amount);
    }
}

void CountSpent(Context& context, const CurrencySpent& spent) {
    CountQuest(context, spent.characterId, MissionPassMissionType::UseServerCurrency, spent.amount);
}

void CountSeen(Context& context, const ActionSeen& seen) {
    CountQuest(context, seen.characterId, seen.type, seen.amount);
}

/// A spend given back leaves today's quest that counted it, unless that quest was rewarded on it. A spend of
/// an earlier day counted towards quests that are over.
void TakeBackSpent(Context& context, const CurrencyReturned& returned) {
    constexpr MissionPassMissionType type = MissionPassMissionType::UseServerCurrency;
    const std::optional<Run> run = RunningRun(context, returned.characterId);
    if (!run || returned.amount <= 0 || Contenders::KoreanDayStart(returned.spentAt) != Today(context)) {
        return;
    }
    const int64_t progress =
        std::max<int64_t>(0, ProgressOf(context, returned.characterId, run->eventId, type) - returned.amount);
    for (const BeastDemonEventDailyQuestData& row : QuestRows(context, run->eventId)) {
        if (row.questType == type && progress < row.questValue &&
            IsTaken(context, returned.characterId, run->eventId, QUEST_TAKEN, row.id, Today(context))) {
            throw Refusal::ByRule("A quest's reward was taken on that spend");
        }
    }
    context.db.Run("REPLACE INTO beast_demon_event_quests VALUES (?, ?, ?, ?, ?)",
                   {returned.characterId, run->eventId, Today(context), static_cast<int>(type), progress});
}

void AddToLoad(Context& context, const IntegratedLoad& load) {
    if (const std::optional<Run> run = LatestRun(context, load.characterId)) {
        load.answer.beastDemonEvent = JsonValue(StateOf(context, load.characterId, *run));
    }
}

const Listener<CurrencySpent> ON_SPEND{CountSpent};
const Listener<ActionSeen> ON_SEEN{CountSeen};
const Listener<CurrencyReturned> ON_RETURN{TakeBackSpent};
const Listener<IntegratedLoad> ON_LOAD{AddToLoad};

const Route ROUTES[] = {
    {POST, "/beast-demon-event/{character}/start", Access::OwnCharacter, Start},
    {GET, "/beast-demon-event/{character}/event-status", Access::OwnCharacter, GetState},
    {GET, "/beast-demon-event/{character}/daily-quest", Access::OwnCharacter, GetState},
    {GET, "/beast-demon-event/{character}/summon-pass", Access::OwnCharacter, GetState},
    {GET, "/beast-demon-event/{character}/product", Access::OwnCharacter, GetState},
    {POST, "/beast-demon-event/{character}/clear/quest", Access::OwnCharacter, ClearQuest},
    {POST, "/beast-demon-event/{character}/receive/reward/quest", Access::OwnCharacter, TakeQuests},
    {POST, "/beast-demon-event/{character}/receive/reward/summon-pass", Access::OwnCharacter, TakePassSteps},
    {POST, "/beast-demon-event/{character}/product/purchase", Access::OwnCharacter, BuyPackage},
};

}  // namespace

void BeastDemonEvents::GrantBought(Context& context, int characterId, int packageId,
                                   const std::string& receipt) {
    constexpr int ONE_PACKAGE = 1;
    PackageSale sale = SaleOf(context, characterId, packageId, ONE_PACKAGE);
    if (context.db.Run("INSERT OR IGNORE INTO beast_demon_event_receipts VALUES (?, ?, ?, ?)",
                       {characterId, receipt, packageId, context.now}) == 0) {
        throw Refusal::ByRule("The receipt was used already");
    }
    Deliver(context, characterId, sale, ONE_PACKAGE);
}

void BeastDemonEvents::RequireForSale(Context& context, int characterId, int packageId) {
    constexpr int ONE_PACKAGE = 1;
    SaleOf(context, characterId, packageId, ONE_PACKAGE);
}

void BeastDemonEvents::CountSummons(Context& context, int characterId, int count, int priceItemId) {
    const std::optional<Run> run = RunningRun(context, characterId);
    // A summon paid in what the server does not count was never seen paid, so it fills no pass, whose
    // steps pay what the server counts.
    if (!run || count <= 0 || !Currencies::IsCounted(context, priceItemId)) {
        return;
    }
    context.db.Run(
        "UPDATE beast_demon_event_runs SET summons = summons + ? WHERE character = ? AND event = ?",
        {count, characterId, run->eventId});
}

}  // namespace ember::backend
