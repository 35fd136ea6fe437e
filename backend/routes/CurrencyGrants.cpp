#include <algorithm>
#include <any>
#include <optional>
#include <string_view>

#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Contenders.h"
#include "backend/routes/Currencies.h"
#include "core/containers/CustomDictionary.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StoreRows.h"

// The gains that the game makes itself, of currencies that the server counts: the attendance, the training
// missions and the store's money products. The game names the row, the server reads what it pays from the
// game's own table, and each row pays only as often as the game's rule allows, so a report repeated or
// made up gains nothing.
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
    CREATE TABLE currency_training_missions (
        character INTEGER NOT NULL REFERENCES characters,
        mission INTEGER NOT NULL,
        PRIMARY KEY (character, mission)
    ) STRICT
)"}};

struct GrantBody {
    int source = 0;
    int64_t id = 0;

    void Describe(Fields& f) {
        f.Required("source", source);
        f.Required("id", id);
    }
};

/// The game's own table, as it ships; the same rows that the game loads and the backend publishes.
template <class Row>
const CustomDictionary<int64_t, Row>& GameRows(std::string_view table) {
    static const auto rows = std::any_cast<CustomDictionary<int64_t, Row>>(
        TableFormat::Named(table).LoadHolder()->GetRuntimeDictionaryObject());
    return rows;
}

void AddCounted(Call& call, int64_t itemId, double count) {
    if (itemId > 0 && count > 0) {
        Currencies::Add(call, call.characterId, static_cast<int>(itemId), static_cast<int64_t>(count));
    }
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
    if (call.db.Run("INSERT OR IGNORE INTO currency_training_missions VALUES (?, ?)",
                    {call.characterId, missionId}) == 0) {
        throw Refusal::ByRule("The training mission's reward is taken already");
    }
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
    AddCounted(call, product->SellItemId, product->SellItemCount);
}

ResponseCurrencyGrant Grant(Call& call, const GrantBody& body) {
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
        default:
            throw Refusal(Status::BadRequest, "No such source of a grant");
    }
    ResponseCurrencyGrant answer;
    answer.currency = Currencies::Of(call, call.characterId);
    return answer;
}

const Route ROUTES[] = {
    {POST, "/currency/{character}/grant", Access::OwnCharacter, Grant},
};

}  // namespace
}  // namespace ember::backend
