#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/BeastDemonEvents.h"
#include "backend/routes/FinalTower.h"
#include "backend/routes/StarterPackages.h"
#include "backend/routes/Vips.h"
#include "engine/platform/Encoding.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "tables/GameTables.h"
#include "tables/GameVariables.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/AttendanceGroups.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

// The gains that the game makes itself, of currencies that the server counts: the attendance, the training
// and time attack missions, the new-user guide, the final tower's sweeps and the store's money products,
// packages and VIP levels. The game names the row, the server reads what it pays from the game's own table,
// and each row pays only as often as the game's rule allows and once the server sees its condition met (the
// level and stage that it believes, the missions that come before), so a report repeated or made up gains
// nothing. A product for money pays only against a purchase that the game opened here before the store took
// it, once, and within the row's limit.
namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

const Schema SCHEMA{"currency_grants",
                    {R"(
    CREATE TABLE currency_attendance (
        character INTEGER NOT NULL REFERENCES characters,
        attendance_group INTEGER NOT NULL,
        taken INTEGER NOT NULL,
        last_day INTEGER NOT NULL,
        PRIMARY KEY (character, attendance_group)
    ) STRICT
)",
                     R"(
    -- The rows that pay once: a training mission, a time attack mission, a quest of the new-user guide...
    CREATE TABLE currency_rows_granted (
        character INTEGER NOT NULL REFERENCES characters,
        source INTEGER NOT NULL,
        row INTEGER NOT NULL,
        PRIMARY KEY (character, source, row)
    ) STRICT
)",
                     R"(
    CREATE TABLE currency_monthly_passes (
        character INTEGER PRIMARY KEY REFERENCES characters
    ) STRICT
)",
                     R"(
    CREATE TABLE currency_grant_ids (
        character INTEGER NOT NULL REFERENCES characters,
        grant_id TEXT NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (character, grant_id)
    ) STRICT
)",
                     R"(
    -- How often a source that pays within a bound of the clock has paid: the final tower's sweeps...
    CREATE TABLE currency_counted_grants (
        character INTEGER NOT NULL REFERENCES characters,
        source INTEGER NOT NULL,
        taken INTEGER NOT NULL,
        PRIMARY KEY (character, source)
    ) STRICT
)",
                     R"(
    -- The purchases for money that the game opened before the store took them; each pays once.
    CREATE TABLE currency_store_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        purchase_id TEXT NOT NULL,
        source INTEGER NOT NULL,
        row INTEGER NOT NULL,
        at INTEGER NOT NULL,
        granted INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, purchase_id)
    ) STRICT;
    -- The store rows paid in each period of their limit.
    CREATE TABLE currency_store_row_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT
)"}};

/// Purchases opened and never paid are forgotten beyond this many, oldest first: a store takes one purchase
/// at a time, and a few are left open by purchases that the player cancelled.
constexpr int OPEN_PURCHASES_KEPT = 20;

using StoreRowShop = Contenders::Shop<"currency_store_row_purchases">;

struct OpenPurchaseBody {
    int source = 0;
    int64_t id = 0;

    void Describe(Fields& f) {
        f.Required("source", source);
        f.Required("id", id);
    }
};

struct GrantBody {
    int source = 0;
    int64_t id = 0;
    /// Made by the game before it sends, so that a grant sent again is counted once.
    std::string grantId;

    void Describe(Fields& f) {
        f.Required("source", source);
        f.Required("id", id);
        f("grantId", grantId);
    }
};

/// The game's own table, as it ships; the same rows that the game loads and the backend publishes.
template <class Row>
const ember::Table<Row>& GameRows(std::string_view table) {
    static const auto rows = std::any_cast<ember::Table<Row>>(
        TableFormat::Named(table).LoadHolder()->GetRuntimeDictionaryObject());
    return rows;
}

void AddCounted(Call& call, int64_t itemId, double count) {
    if (itemId > 0 && count > 0) {
        Currencies::Add(call, call.characterId, static_cast<int>(itemId), static_cast<int64_t>(count));
    }
}

/// Refuses a row that has paid before.
void TakeOnce(Call& call, CurrencyGrantSource source, int64_t row) {
    if (call.db.Run("INSERT OR IGNORE INTO currency_rows_granted VALUES (?, ?, ?)",
                    {call.characterId, static_cast<int>(source), row}) == 0) {
        throw Refusal::ByRule("That reward is taken already");
    }
}

/// What the game grants from bundles of the server's tables is counted as the bundles say.
void AddBundles(Call& call, const std::vector<int>& mailBundleIds) {
    for (const int bundleId : mailBundleIds) {
        AnnounceRewards(call, call.characterId, Contenders::BundleItems(call, bundleId));
    }
}

bool HoldsMonthlyPass(Call& call) {
    return call.db.First("SELECT 1 FROM currency_monthly_passes WHERE character = ?", {call.characterId})
        .has_value();
}

/// The group's steps in the order of their days.
std::vector<const AttendanceInfoData*> StepsOf(int64_t group) {
    std::vector<const AttendanceInfoData*> steps;
    for (const AttendanceInfoData& row : GameRows<AttendanceInfoData>("AttendanceInfoTable").Values()) {
        if (row.GroupId == group) {
            steps.push_back(&row);
        }
    }
    std::ranges::sort(steps, {}, &AttendanceInfoData::Day);
    return steps;
}

/// The ladder starts over after its last step, as the game's does.
void GrantAttendance(Call& call, int64_t group) {
    const std::vector<const AttendanceInfoData*> steps = StepsOf(group);
    if (steps.empty()) {
        throw Refusal::ByRule("No such attendance group");
    }
    if (group == MONTHLY_PASS_ATTENDANCE_GROUP && !HoldsMonthlyPass(call)) {
        throw Refusal::ByRule("The monthly pass's attendance is for its holders");
    }
    const DateTime today = Contenders::KoreanDayStart(call.now);
    const std::optional<Row> record = call.db.First(
        "SELECT taken, last_day FROM currency_attendance WHERE character = ? AND attendance_group = ?",
        {call.characterId, group});
    if (record && record->Time("last_day") >= today) {
        throw Refusal::ByRule("The attendance is checked today already");
    }
    const int64_t taken = record ? record->Int64("taken") : 0;
    const AttendanceInfoData& step = *steps[static_cast<size_t>(taken) % steps.size()];
    AddCounted(call, step.RewardItemId, step.RewardItemCount);
    call.db.Run("REPLACE INTO currency_attendance VALUES (?, ?, ?, ?)",
                {call.characterId, group, taken + 1, today});
}

bool WasTaken(Call& call, CurrencyGrantSource source, int64_t row) {
    return call.db
        .First("SELECT 1 FROM currency_rows_granted WHERE character = ? AND source = ? AND row = ?",
               {call.characterId, static_cast<int>(source), row})
        .has_value();
}

void RequireLevel(Call& call, int64_t level) {
    Progress::RequireLevel(call, call.characterId, level);
}

void RequireStage(Call& call, int64_t stage) {
    if (Progress::StageOf(call, call.characterId) < stage) {
        throw Refusal::ByRule("The character has not reached that stage");
    }
}

/// The game leads through the training missions in their order, so a mission is done only once each level
/// that the missions up to it ask for is reached.
int64_t LevelAskedUpTo(const TrainingMissionInfoData& mission) {
    int64_t level = 0;
    for (const TrainingMissionInfoData& row :
         GameRows<TrainingMissionInfoData>("TrainingMissionInfoTable").Values()) {
        if (row.MissionNo <= mission.MissionNo && row.MissionType == TrainingMissionType::LEVEL_UP) {
            level = std::max(level, row.MissionValue);
        }
    }
    return level;
}

void GrantTrainingMission(Call& call, int64_t missionId) {
    const TrainingMissionInfoData* mission =
        GameRows<TrainingMissionInfoData>("TrainingMissionInfoTable").GetValue(missionId);
    if (!mission) {
        throw Refusal::ByRule("No such training mission");
    }
    RequireLevel(call, LevelAskedUpTo(*mission));
    TakeOnce(call, CurrencyGrantSource::TrainingMission, missionId);
    AddCounted(call, mission->RewardId1, mission->RewardValue1);
    AddCounted(call, mission->RewardId2, mission->RewardValue2);
    AddCounted(call, mission->RewardId3, mission->RewardValue3);
}

const StoreInfoData& ProductForMoney(int64_t storeId) {
    const StoreInfoData* product = GameRows<StoreInfoData>("StoreInfoTable").GetValue(storeId);
    if (!product || product->CashItemType == IAPItemType::NONE) {
        throw Refusal::ByRule("No such product for money");
    }
    return *product;
}

ResetType ResetOf(LimitItemType limit) {
    switch (limit) {
        case LimitItemType::DAY:
            return ResetType::Daily;
        case LimitItemType::WEEK:
            return ResetType::Weekly;
        case LimitItemType::MONTH:
            return ResetType::Montly;
        default:
            // An account's limit never starts again.
            return ResetType::None;
    }
}

Contenders::PeriodPurchases<StoreRowShop> PurchasesOf(Call& call, const StoreInfoData& product) {
    return {call, call.characterId, static_cast<int>(product.Id), ResetOf(product.LimitItemType)};
}

/// The row's limit for its period, which the store's screen shows; a row without one sells on.
void RequireWithinLimit(Call& call, const StoreInfoData& product) {
    const std::optional<int> most =
        product.LimitItemType == LimitItemType::NONE ? std::nullopt : std::optional(product.LimitItemCount);
    if (!PurchasesOf(call, product).Allows(1, most)) {
        throw Refusal::ByRule("The product's limit is reached");
    }
}

/// A product sold for money is paid in the store, whose purchase the game reports by this call.
void GrantStorePurchase(Call& call, int64_t storeId) {
    const StoreInfoData& product = ProductForMoney(storeId);
    RequireWithinLimit(call, product);
    PurchasesOf(call, product).Add(call, 1);
    // Announced as a reward, so that a pass bought is held on the server as well.
    const MailBundleDto goods{.itemId = static_cast<int>(product.SellItemId),
                              .mailType = static_cast<int>(MailType::Normal),
                              .itemCount = static_cast<int64_t>(product.SellItemCount)};
    AnnounceRewards(call, call.characterId, {goods});
    if (product.SellItemId == GameVariables::AdPassId) {
        // The game keeps the ad pass as its season pass, which the server then holds as well.
        const MailBundleDto pass{.itemId = static_cast<int>(SeasonPassType::AdPass),
                                 .mailType = static_cast<int>(MailType::SeasonPass),
                                 .itemCount = 1};
        AnnounceRewards(call, call.characterId, {pass});
    }
}

/// A mission opens at its level and stage once the one before it is done, and a mission of stages is done at
/// the stage that it counts to.
void RequireTimeAttackMet(Call& call, const TimeAttackMissionData& mission) {
    constexpr int NO_MISSION_BEFORE = -1;
    if (mission.prevConditionId != NO_MISSION_BEFORE &&
        !WasTaken(call, CurrencyGrantSource::TimeAttackMission, mission.prevConditionId)) {
        throw Refusal::ByRule("The mission before is not done");
    }
    RequireLevel(call, mission.minLevel);
    const bool countsStages = mission.missionType == RankingEventMissionType::NormalStageClear;
    RequireStage(call, countsStages ? std::max(mission.minStage, mission.missionValue) : mission.minStage);
}

void GrantTimeAttackMission(Call& call, int64_t missionId) {
    const TimeAttackMissionData* mission =
        call.Shared().timeAttackMissionData.Find(&TimeAttackMissionData::id, static_cast<int>(missionId));
    if (!mission) {
        throw Refusal::ByRule("No such time attack mission");
    }
    RequireTimeAttackMet(call, *mission);
    TakeOnce(call, CurrencyGrantSource::TimeAttackMission, missionId);
    AddBundles(call, mission->mailBundleIds);
}

/// The Korean days that the character has seen, today among them.
int64_t DaysSinceCreated(Call& call) {
    const DateTime created =
        call.db.One("SELECT created FROM characters WHERE id = ?", {call.characterId}).Time("created");
    return (Contenders::KoreanDayStart(call.now) - Contenders::KoreanDayStart(created)).Ticks() /
               TimeSpan::FromDays(1).Ticks() +
           1;
}

/// The guide opens at its level, and each day of it a day later, counted from no sooner than the character's
/// making; a quest of a level is done at that level.
void RequireGuideQuestMet(Call& call, const NewUserGuideEventQuestData& quest) {
    RequireLevel(call, call.Shared().newUserGuideEventConstData->minLevel);
    if (quest.day >= DaysSinceCreated(call)) {
        throw Refusal::ByRule("The guide's day has not come");
    }
    if (quest.questType == MissionPassMissionType::ReachLevel) {
        RequireLevel(call, quest.questValue);
    }
}

void GrantNewUserGuideQuest(Call& call, int64_t questId) {
    const NewUserGuideEventQuestData* quest = call.Shared().newUserGuideEventQuestData.Find(
        &NewUserGuideEventQuestData::id, static_cast<int>(questId));
    if (!quest) {
        throw Refusal::ByRule("No such quest of the new-user guide");
    }
    RequireGuideQuestMet(call, *quest);
    TakeOnce(call, CurrencyGrantSource::NewUserGuideQuest, questId);
    AddBundles(call, {quest->rewardMailBundleId});
}

/// The guide's one reward for clearing all its quests, of which the game gives the bundle's first entry.
void GrantNewUserGuideAllClear(Call& call) {
    for (const NewUserGuideEventQuestData& quest : call.Shared().newUserGuideEventQuestData) {
        if (!WasTaken(call, CurrencyGrantSource::NewUserGuideQuest, quest.id)) {
            throw Refusal::ByRule("A quest of the guide is not done");
        }
    }
    TakeOnce(call, CurrencyGrantSource::NewUserGuideAllClear, 0);
    const std::vector<MailBundleDto> bundle =
        Contenders::BundleItems(call, call.Shared().newUserGuideEventConstData->allClearRewardMailBundleId);
    if (!bundle.empty()) {
        AnnounceRewards(call, call.characterId, {bundle.front()});
    }
}

/// A sweep costs a ticket, and no more tickets come than the days' charges and advertised ones, which a
/// player may save for later days.
void GrantFinalTowerSweep(Call& call, int64_t floor) {
    const FinalTowerDungeonData* row =
        call.Shared().finalTowerDungeonData.Find(&FinalTowerDungeonData::floor, static_cast<int>(floor));
    if (!row) {
        throw Refusal::ByRule("The tower has no such floor");
    }
    if (floor > FinalTower::BestFloor(call, call.characterId)) {
        throw Refusal::ByRule("Only a floor cleared is swept");
    }
    const FinalTowerConstData& constants = *call.Shared().finalTowerConstData;
    const int64_t tickets = DaysSinceCreated(call) * (constants.chargeTicketCount + constants.adTryCount);
    const auto source = static_cast<int>(CurrencyGrantSource::FinalTowerSweep);
    const std::optional<Row> record =
        call.db.First("SELECT taken FROM currency_counted_grants WHERE character = ? AND source = ?",
                      {call.characterId, source});
    const int64_t taken = record ? record->Int64("taken") : 0;
    if (taken >= tickets) {
        throw Refusal::ByRule("More sweeps than the tickets of the days allow");
    }
    call.db.Run("REPLACE INTO currency_counted_grants VALUES (?, ?, ?)",
                {call.characterId, source, taken + 1});
    AddBundles(call, {row->repeatMailBundleId});
}

void HoldPass(Context& context, const RewardGranted& granted) {
    if (static_cast<MailType>(granted.reward.mailType) == MailType::Normal &&
        granted.reward.itemId == GameVariables::TorchPassId) {
        context.db.Run("INSERT OR IGNORE INTO currency_monthly_passes VALUES (?)", {granted.characterId});
    }
}

/// True the first time that the grant's id comes, which is remembered from then on.
bool IsFirstCome(Call& call, const std::string& grantId) {
    Currencies::RequireCallId(grantId);
    Currencies::ForgetOldCallIds<"currency_grant_ids", "grant_id">(call);
    if (call.db.First("SELECT 1 FROM currency_grant_ids WHERE character = ? AND grant_id = ?",
                      {call.characterId, grantId})) {
        return false;
    }
    call.db.Run("INSERT INTO currency_grant_ids VALUES (?, ?, ?)", {call.characterId, grantId, call.now});
    return true;
}

bool IsForMoney(CurrencyGrantSource source) {
    return source == CurrencyGrantSource::StorePurchase ||
           source == CurrencyGrantSource::StarterPackagePurchase ||
           source == CurrencyGrantSource::BeastDemonEventPackagePurchase ||
           source == CurrencyGrantSource::VipPurchase;
}

/// What the store is to take money for must be on sale to the character now, or the money would buy nothing.
void RequireForSale(Call& call, CurrencyGrantSource source, int64_t id) {
    switch (source) {
        case CurrencyGrantSource::StorePurchase:
            RequireWithinLimit(call, ProductForMoney(id));
            break;
        case CurrencyGrantSource::StarterPackagePurchase:
            StarterPackages::RequireForSale(call, call.characterId, static_cast<int>(id));
            break;
        case CurrencyGrantSource::BeastDemonEventPackagePurchase:
            BeastDemonEvents::RequireForSale(call, call.characterId, static_cast<int>(id));
            break;
        case CurrencyGrantSource::VipPurchase:
            Vips::RequireForSale(call, call.characterId, static_cast<int>(id));
            break;
        default:
            throw Refusal(Status::BadRequest, "No such source of a purchase");
    }
}

/// Keeps the purchases to the days and count of other calls' ids, and the unpaid ones to a few more than a
/// store leaves open, so that made-up purchases cannot fill the database.
void ForgetOldPurchases(Call& call) {
    Currencies::ForgetOldCallIds<"currency_store_purchases", "purchase_id">(call);
    call.db.Run(
        "DELETE FROM currency_store_purchases WHERE character = ? AND granted = 0 AND purchase_id NOT IN "
        "(SELECT purchase_id FROM currency_store_purchases WHERE character = ? AND granted = 0 "
        "ORDER BY at DESC, rowid DESC LIMIT ?)",
        {call.characterId, call.characterId, OPEN_PURCHASES_KEPT - 1});
}

ResponseOpenStorePurchase OpenPurchase(Call& call, const OpenPurchaseBody& body) {
    const auto source = static_cast<CurrencyGrantSource>(body.source);
    RequireForSale(call, source, body.id);
    // The stand-in store takes no money, so a purchase opened here is a gift.
    if (!call.service.freeStore) {
        throw Refusal::ByRule("This backend sells nothing for money");
    }
    ForgetOldPurchases(call);
    ResponseOpenStorePurchase answer;
    answer.purchaseId = Encoding::NewUuid();
    call.db.Run(
        "INSERT INTO currency_store_purchases (character, purchase_id, source, row, at) VALUES "
        "(?, ?, ?, ?, ?)",
        {call.characterId, answer.purchaseId, body.source, body.id, call.now});
    return answer;
}

/// A grant for money is the purchase of its id, opened here for the same row and paid once.
void TakePurchase(Call& call, const GrantBody& body) {
    if (body.grantId.empty() ||
        call.db.Run("UPDATE currency_store_purchases SET granted = 1 WHERE character = ? AND purchase_id = ? "
                    "AND source = ? AND row = ? AND granted = 0",
                    {call.characterId, body.grantId, body.source, body.id}) == 0) {
        throw Refusal::ByRule("No purchase of the product was opened");
    }
}

void CountGrant(Call& call, const GrantBody& body) {
    if (IsForMoney(static_cast<CurrencyGrantSource>(body.source))) {
        TakePurchase(call, body);
    }
    switch (static_cast<CurrencyGrantSource>(body.source)) {
        case CurrencyGrantSource::Attendance:
            GrantAttendance(call, body.id);
            break;
        case CurrencyGrantSource::TrainingMission:
            GrantTrainingMission(call, body.id);
            break;
        case CurrencyGrantSource::StorePurchase:
            GrantStorePurchase(call, body.id);
            break;
        case CurrencyGrantSource::TimeAttackMission:
            GrantTimeAttackMission(call, body.id);
            break;
        case CurrencyGrantSource::NewUserGuideQuest:
            GrantNewUserGuideQuest(call, body.id);
            break;
        case CurrencyGrantSource::NewUserGuideAllClear:
            GrantNewUserGuideAllClear(call);
            break;
        case CurrencyGrantSource::FinalTowerSweep:
            GrantFinalTowerSweep(call, body.id);
            break;
        case CurrencyGrantSource::StarterPackagePurchase:
            StarterPackages::GrantBought(call, call.characterId, static_cast<int>(body.id));
            break;
        case CurrencyGrantSource::BeastDemonEventPackagePurchase:
            // The grant's id is the purchase, which the event keeps as its receipt.
            BeastDemonEvents::GrantBought(call, call.characterId, static_cast<int>(body.id), body.grantId);
            break;
        case CurrencyGrantSource::VipPurchase:
            Vips::GrantBought(call, call.characterId, static_cast<int>(body.id));
            break;
        default:
            throw Refusal(Status::BadRequest, "No such source of a grant");
    }
}

/// A grant id seen before has the balances again, and counts nothing.
ResponseCurrencyGrant Grant(Call& call, const GrantBody& body) {
    if (body.grantId.empty() || IsFirstCome(call, body.grantId)) {
        CountGrant(call, body);
    }
    ResponseCurrencyGrant answer;
    answer.currency = Currencies::Of(call, call.characterId);
    return answer;
}

const Listener<RewardGranted> ON_REWARD{HoldPass};

const Route ROUTES[] = {
    {POST, "/currency/{character}/grant", Access::OwnCharacter, Grant},
    {POST, "/currency/{character}/purchase/open", Access::OwnCharacter, OpenPurchase},
};

}  // namespace
}  // namespace ember::backend
