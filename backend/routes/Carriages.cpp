#include "backend/routes/Carriages.h"

#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Integrated.h"
#include "backend/routes/Presets.h"
#include "backend/routes/Rewards.h"
#include "backend/routes/Saves.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What the preset names while none is worn.
constexpr int NO_CARRIAGE = -1;

const Schema SCHEMA{"carriages", {R"(
    CREATE TABLE carriages (
        character INTEGER NOT NULL REFERENCES characters,
        carriage INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, carriage)
    ) STRICT
)"}};

struct CarriageBody {
    int carriageId = 0;

    void Describe(Fields& f) { f.Required("carriageId", carriageId); }
};

struct UpgradeBody : CarriageBody {
    int level = 0;

    void Describe(Fields& f) {
        CarriageBody::Describe(f);
        f.Required("level", level);
    }
};

CarriageDto CarriageOf(const Row& row) {
    return {.carriageId = row.Int("carriage"), .count = row.Int("count"), .level = row.Int("level")};
}

std::optional<CarriageDto> FindCarriage(Context& context, int characterId, int carriageId) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM carriages WHERE character = ? AND carriage = ?", {characterId, carriageId});
    return row ? std::optional(CarriageOf(*row)) : std::nullopt;
}

CarriageDto HeldCarriage(Call& call, int carriageId) {
    const std::optional<CarriageDto> carriage = FindCarriage(call, call.characterId, carriageId);
    if (!carriage) {
        throw Refusal::ByRule("The character has no such carriage");
    }
    return *carriage;
}

ResponseGetCarriageList ListOf(Context& context, int characterId) {
    ResponseGetCarriageList answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM carriages WHERE character = ? ORDER BY carriage", {characterId})) {
        answer.carriages.push_back(CarriageOf(row));
        if (row.Bool("equipped")) {
            answer.equippedCarriage = answer.carriages.back();
        }
    }
    return answer;
}

/// The rows of a carriage in level order.
std::vector<const CarriageUpgradeData*> LevelsOf(Context& context, int carriageId) {
    std::vector<const CarriageUpgradeData*> levels;
    for (const CarriageUpgradeData& row : context.Shared().carriageUpgradeData) {
        if (row.carriageId == carriageId) {
            levels.push_back(&row);
        }
    }
    return levels;
}

ResponseGetCarriageList GetList(Call& call) {
    return ListOf(call, call.characterId);
}

ResponseUpgradeCarriage Upgrade(Call& call, const UpgradeBody& body) {
    const CarriageDto carriage = HeldCarriage(call, body.carriageId);
    // A level that is not the carriage's is a repeat of an upgrade already made.
    if (body.level != carriage.level) {
        throw Refusal::ByRule("The carriage is at another level");
    }
    const std::vector<const CarriageUpgradeData*> levels = LevelsOf(call, carriage.carriageId);
    if (carriage.level < 0 || carriage.level + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The carriage is at its highest level");
    }
    const int copies = levels[static_cast<size_t>(carriage.level)]->upgradeCount;
    if (carriage.count < copies) {
        throw Refusal::ByRule("The character has too few copies of the carriage");
    }
    call.db.Run(
        "UPDATE carriages SET count = count - ?, level = level + 1 WHERE character = ? AND carriage = ?",
        {copies, call.characterId, carriage.carriageId});
    return {.currentCarriage = FindCarriage(call, call.characterId, carriage.carriageId)};
}

ResponseBase Equip(Call& call, const CarriageBody& body) {
    HeldCarriage(call, body.carriageId);
    call.db.Run("UPDATE carriages SET equipped = (carriage = ?) WHERE character = ?",
                {body.carriageId, call.characterId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Carriage, body.carriageId);
    return {};
}

ResponseBase UnEquip(Call& call, const CarriageBody& body) {
    HeldCarriage(call, body.carriageId);
    call.db.Run("UPDATE carriages SET equipped = 0 WHERE character = ? AND carriage = ?",
                {call.characterId, body.carriageId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Carriage, NO_CARRIAGE);
    return {};
}

void AddCarriages(Context& context, const IntegratedLoad& load) {
    load.answer.carriage = JsonValue(ListOf(context, load.characterId));
}

void ShowCarriages(Context& context, const OpponentViewed& viewed) {
    viewed.answer["carriage"] = JsonValue(ListOf(context, viewed.characterId));
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) == MailType::Carriage) {
        Carriages::Grant(context, granted.characterId, reward.itemId,
                         static_cast<int>(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddCarriages};
const Listener<OpponentViewed> ON_VIEWED{ShowCarriages};
const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {GET, "/carriage/{character}", Access::OwnCharacter, GetList},
    {POST, "/carriage/{character}/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/carriage/{character}/equip", Access::OwnCharacter, Equip},
    {POST, "/carriage/{character}/unequip", Access::OwnCharacter, UnEquip},
};

}  // namespace

void Carriages::Grant(Context& context, int characterId, int carriageId, int count) {
    if (!context.Shared().carriageData.Find(&CarriageData::id, carriageId)) {
        throw Refusal::ByRule("There is no such carriage");
    }
    context.db.Run(
        "INSERT INTO carriages (character, carriage, count, level) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (character, carriage) DO UPDATE SET count = count + excluded.count",
        {characterId, carriageId, count});
}

void Carriages::Wear(Context& context, int characterId, int carriageId) {
    context.db.Run("UPDATE carriages SET equipped = (carriage = ?) WHERE character = ?",
                   {carriageId, characterId});
}

vantel::ResponseGetCarriageList Carriages::List(Context& context, int characterId) {
    return ListOf(context, characterId);
}

}  // namespace ember::backend
