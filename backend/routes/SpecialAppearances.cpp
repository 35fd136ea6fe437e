/*
 * Keeps each character's special looks in one table and leaves the work on them to the shared
 * companion routes, which `SpecialAppearanceKind` points at the right table, data rows and answer
 * fields. The routes, the listeners and the two functions at the end all use the same template
 * instance, so they work on the same rows.
 */
#include "backend/routes/SpecialAppearances.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CompanionRoutes.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "tables/shared/SpecialAppearanceRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// One row per character and look, with repeated copies held in `count`. Unlike the `souls` table
// it has no `equipped` column.
const Schema SCHEMA{"special_appearances", {R"(
    CREATE TABLE special_appearances (
        character INTEGER NOT NULL REFERENCES characters,
        appearance INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        PRIMARY KEY (character, appearance)
    ) STRICT
)"}};

/// Looks are held in copies that raise their levels; no route wears one.
struct SpecialAppearanceKind {
    using Record = SpecialAppearanceDto;
    using List = ResponseGetSpecialAppearanceList;
    using Upgraded = ResponseUpgradeSpecialAppearance;
    using Data = SpecialAppearanceData;
    using Level = SpecialAppearanceUpgradeData;

    // `TABLE` and `COLUMN` are plain names that must follow any change in `SCHEMA`.
    static constexpr SqlPart TABLE{"special_appearances"};
    static constexpr SqlPart COLUMN{"appearance"};
    static constexpr const char* NOUN = "look";
    static constexpr auto ID = &SpecialAppearanceDto::specialAppearanceId;
    static constexpr const char* ID_NAME = "specialAppearanceId";
    static constexpr auto ROWS = &SharedStaticDataWrapper::specialAppearanceData;
    static constexpr auto LEVELS = &SharedStaticDataWrapper::specialAppearanceUpgradeData;
    static constexpr auto LEVEL_OF = &SpecialAppearanceUpgradeData::appearanceId;
    static constexpr auto HELD = &ResponseGetSpecialAppearanceList::specialAppearances;
    // `SoulKind` also declares `WORN`, `LOOK`, `LOOK_ID` and `PRESET` for its equip routes; this
    // kind has none of them.
    static constexpr auto CURRENT = &ResponseUpgradeSpecialAppearance::currentSpecialAppearance;
    static constexpr MailType MAIL = MailType::SpecialAppearance;
    static constexpr auto LOAD = &ResponseGetIntegrated::specialAppearance;
    static constexpr const char* VIEW = "specialAppearance";
};

using SpecialAppearanceRoutes = CompanionRoutes<SpecialAppearanceKind>;

// The template's own `AddToLoad` is enough here, since the list carries nothing from another
// feature.
const Listener<IntegratedLoad> ON_LOAD{SpecialAppearanceRoutes::AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{SpecialAppearanceRoutes::AddToView};
const Listener<RewardGranted> ON_REWARD{SpecialAppearanceRoutes::CountReward};

// Looks can be listed and upgraded, each for the caller's own character only.
const Route ROUTES[] = {
    {GET, "/special-appearance/{character}", Access::OwnCharacter, SpecialAppearanceRoutes::GetList},
    {POST, "/special-appearance/{character}/upgrade", Access::OwnCharacter, SpecialAppearanceRoutes::Upgrade},
};

}  // namespace

// Gives other files a way to the template instance, which is hidden in the unnamed namespace.
void SpecialAppearances::Grant(Context& context, int characterId, int specialAppearanceId, int count) {
    SpecialAppearanceRoutes::Grant(context, characterId, specialAppearanceId, count);
}

// Takes any character id, where the list route serves only the caller's own character.
vantel::ResponseGetSpecialAppearanceList SpecialAppearances::List(Context& context, int characterId) {
    return SpecialAppearanceRoutes::ListOf(context, characterId);
}

}  // namespace ember::backend
