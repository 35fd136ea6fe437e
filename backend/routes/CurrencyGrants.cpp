#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BeastDemonEvents.h"
#include "backend/routes/Contenders.h"
#include "backend/routes/Currencies.h"
#include "backend/routes/FinalTower.h"
#include "backend/routes/Rewards.h"
#include "backend/routes/StarterPackages.h"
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
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

// The gains that the game makes itself, of currencies that the server counts: the attendance, the training
// and time attack missions, the new-user guide, the final tower's sweeps and the store's money products and
// packages. The game names the row, the server reads what it pays from the game's own table, and each row
// pays only as often as the game's rule allows, so a report repeated or made up gains nothing.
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
)"}};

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

void GrantTrainingMission(Call& call, int64_t missionId) {
    const TrainingMissionInfoData* mission =
        GameRows<TrainingMissionInfoData>("TrainingMissionInfoTable").GetValue(missionId);
    if (!mission) {
        throw Refusal::ByRule("No such training mission");
    }
    TakeOnce(call, CurrencyGrantSource::TrainingMission, missionId);
    AddCounted(call, mission->RewardId1, mission->RewardValue1);
    AddCounted(call, mission->RewardId2, mission->RewardValue2);
    AddCounted(call, mission->RewardId3, mission->RewardValue3);
}

/// A product sold for money is paid in the store, whose purchase the game reports by this call.
void GrantStorePurchase(Call& call, int64_t storeId) {
    const StoreInfoData* product = GameRows<StoreInfoData>("StoreInfoTable").GetValue(storeId);
    if (!product || product->CashItemType == IAPItemType::NONE) {
        throw Refusal::ByRule("No such product for money");
    }
    // Announced as a reward, so that a pass bought is held on the server as well.
    const MailBundleDto goods{.itemId = static_cast<int>(product->SellItemId),
                              .mailType = static_cast<int>(MailType::Normal),
                              .itemCount = static_cast<int64_t>(product->SellItemCount)};
    AnnounceRewards(call, call.characterId, {goods});
}

void GrantTimeAttackMission(Call& call, int64_t missionId) {
    const TimeAttackMissionData* mission =
        call.Shared().timeAttackMissionData.Find(&TimeAttackMissionData::id, static_cast<int>(missionId));
    if (!mission) {
        throw Refusal::ByRule("No such time attack mission");
    }
    TakeOnce(call, CurrencyGrantSource::TimeAttackMission, missionId);
    AddBundles(call, mission->mailBundleIds);
}

void GrantNewUserGuideQuest(Call& call, int64_t questId) {
    const NewUserGuideEventQuestData* quest = call.Shared().newUserGuideEventQuestData.Find(
        &NewUserGuideEventQuestData::id, static_cast<int>(questId));
    if (!quest) {
        throw Refusal::ByRule("No such quest of the new-user guide");
    }
    TakeOnce(call, CurrencyGrantSource::NewUserGuideQuest, questId);
    AddBundles(call, {quest->rewardMailBundleId});
}

/// The guide's one reward for clearing all its quests, of which the game gives the bundle's first entry.
void GrantNewUserGuideAllClear(Call& call) {
    TakeOnce(call, CurrencyGrantSource::NewUserGuideAllClear, 0);
    const std::vector<MailBundleDto> bundle =
        Contenders::BundleItems(call, call.Shared().newUserGuideEventConstData->allClearRewardMailBundleId);
    if (!bundle.empty()) {
        AnnounceRewards(call, call.characterId, {bundle.front()});
    }
}

/// The Korean days that the character has seen, today among them.
int64_t DaysSinceCreated(Call& call) {
    const DateTime created =
        call.db.One("SELECT created FROM characters WHERE id = ?", {call.characterId}).Time("created");
    return (Contenders::KoreanDayStart(call.now) - Contenders::KoreanDayStart(created)).Ticks() /
               TimeSpan::FromDays(1).Ticks() +
           1;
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

void CountGrant(Call& call, const GrantBody& body) {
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
            // The grant's id is the store's receipt.
            Currencies::RequireCallId(body.grantId);
            BeastDemonEvents::GrantBought(call, call.characterId, static_cast<int>(body.id), body.grantId);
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
};

}  // namespace
}  // namespace ember::backend
