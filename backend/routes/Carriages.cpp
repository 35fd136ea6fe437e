/*
 * Plugs carriages into the shared companion code: a table, a description of the kind, and hooks
 * that all lead into one template instantiated with that description. Requests come in by the
 * routes and other backend code by the three functions at the end, and both reach the same
 * template. Behaviour is therefore changed there, and only what is particular to carriages here.
 */
#include "backend/routes/Carriages.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CompanionRoutes.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "tables/shared/CarriageRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The key allows one row for each character and carriage, so a further copy has to raise `count`
// instead of adding a row. An insert must give `count` and `level`, while `equipped` may be left
// out and starts at 0.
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

/// What the companion routes serve of carriages.
struct CarriageKind {
    using Record = CarriageDto;
    using List = ResponseGetCarriageList;
    using Upgraded = ResponseUpgradeCarriage;
    using Data = CarriageData;
    using Level = CarriageUpgradeData;

    // These two are SQL text that the compiler cannot check against the schema above, so a rename
    // there must be made here too.
    static constexpr SqlPart TABLE{"carriages"};
    static constexpr SqlPart COLUMN{"carriage"};
    static constexpr const char* NOUN = "carriage";
    // A pointer to the member, so renaming the field fails to compile here, unlike the plain
    // string of ID_NAME.
    static constexpr auto ID = &CarriageDto::carriageId;
    static constexpr const char* ID_NAME = "carriageId";
    static constexpr auto ROWS = &SharedStaticDataWrapper::carriageData;
    static constexpr auto LEVELS = &SharedStaticDataWrapper::carriageUpgradeData;
    static constexpr auto LEVEL_OF = &CarriageUpgradeData::carriageId;
    static constexpr auto HELD = &ResponseGetCarriageList::carriages;
    static constexpr auto WORN = &ResponseGetCarriageList::equippedCarriage;
    static constexpr auto CURRENT = &ResponseUpgradeCarriage::currentCarriage;
    static constexpr Presets::Companion PRESET = Presets::Companion::Carriage;
    static constexpr MailType MAIL = MailType::Carriage;
    static constexpr auto LOAD = &ResponseGetIntegrated::carriage;
    static constexpr const char* VIEW = "carriage";
};

using CarriageRoutes = CompanionRoutes<CarriageKind>;

const Listener<IntegratedLoad> ON_LOAD{CarriageRoutes::AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{CarriageRoutes::AddToView};
const Listener<RewardGranted> ON_REWARD{CarriageRoutes::CountReward};

// No route grants a carriage: a client can list, upgrade, equip and unequip, but copies come from
// inside the backend.
const Route ROUTES[] = {
    {GET, "/carriage/{character}", Access::OwnCharacter, CarriageRoutes::GetList},
    {POST, "/carriage/{character}/upgrade", Access::OwnCharacter, CarriageRoutes::Upgrade},
    {POST, "/carriage/{character}/equip", Access::OwnCharacter, CarriageRoutes::Equip},
    {POST, "/carriage/{character}/unequip", Access::OwnCharacter, CarriageRoutes::UnEquip},
};

}  // namespace

// Neither the id nor the count is checked at this level.
void Carriages::Grant(Context& context, int characterId, int carriageId, int count) {
    CarriageRoutes::Grant(context, characterId, carriageId, count);
}

void Carriages::Wear(Context& context, int characterId, int carriageId) {
    CarriageRoutes::Wear(context, characterId, carriageId);
}

vantel::ResponseGetCarriageList Carriages::List(Context& context, int characterId) {
    return CarriageRoutes::ListOf(context, characterId);
}

}  // namespace ember::backend
