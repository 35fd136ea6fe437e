/*
 * Describes wings and the demon wing as two structs of types and constants, and gives them to the
 * templates CompanionRoutes and DemonTrackRoutes, whose static functions do the work. The routes,
 * the listeners and the functions of Wings all lead into these two instantiations, so a request
 * and a call from other server code work through the same template for wings. The state lies in
 * the two tables of the schema.
 */
#include "backend/routes/Wings.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CompanionRoutes.h"
#include "backend/routes/DemonTrackRoutes.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/WingRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// A character has a row for each wing in the first table, with copies as a count and not as
// further rows, but at most one row in the second, since there the character alone is the key.
const Schema SCHEMA{"wings", {R"(
    CREATE TABLE wings (
        character INTEGER NOT NULL REFERENCES characters,
        wing INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, wing)
    ) STRICT;
    CREATE TABLE demon_wings (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

/// What the companion routes serve of wings.
struct WingKind {
    using Record = WingDto;
    using List = ResponseGetWingList;
    using Upgraded = ResponseUpgradeWing;
    using Data = WingData;
    using Level = WingUpgradeData;

    // These two must stay equal to the table and column names in SCHEMA, as the compiler can't
    // check one against the other.
    static constexpr SqlPart TABLE{"wings"};
    static constexpr SqlPart COLUMN{"wing"};
    static constexpr const char* NOUN = "wing";
    static constexpr auto ID = &WingDto::wingId;
    static constexpr const char* ID_NAME = "wingId";
    // From here on several constants are pointers to members and not values: the template applies
    // them to the object at hand. Each must point into the matching type named above, as LEVEL_OF
    // does into Level.
    static constexpr auto ROWS = &SharedStaticDataWrapper::wingData;
    static constexpr auto LEVELS = &SharedStaticDataWrapper::wingUpgradeData;
    static constexpr auto LEVEL_OF = &WingUpgradeData::wingId;
    static constexpr auto HELD = &ResponseGetWingList::wings;
    static constexpr auto WORN = &ResponseGetWingList::equippedWing;
    static constexpr auto LOOK = &ResponseGetWingList::equippedLookWing;
    static constexpr auto LOOK_ID = &CharacterLooks::DemonLooks::wingId;
    static constexpr auto CURRENT = &ResponseUpgradeWing::currentWing;
    static constexpr Presets::Companion PRESET = Presets::Companion::Wing;
    static constexpr MailType MAIL = MailType::Wing;
    static constexpr auto LOAD = &ResponseGetIntegrated::wing;
    static constexpr const char* VIEW = "wing";
};

/// The demon wing, whose steps grant wings.
struct DemonWingTrack {
    using Record = DemonWingDto;
    using Got = ResponseGetDemonWing;
    using Applied = ResponseApplyDemonWing;
    using Step = DemonWingData;
    using Companion = WingKind;

    // As with wings, this name must match the one in SCHEMA.
    static constexpr SqlPart TABLE{"demon_wings"};
    static constexpr const char* NAME = "demon wing";
    static constexpr auto STEPS = &SharedStaticDataWrapper::demonWingData;
    // The reward of a step is a wing id, which is why this struct names WingKind as its Companion.
    static constexpr auto REWARD = &DemonWingData::rewardWingId;
    static constexpr auto GOT = &ResponseGetDemonWing::demonWing;
    static constexpr auto CURRENT = &ResponseApplyDemonWing::currentDemonWing;
    static constexpr auto REWARDED = &ResponseApplyDemonWing::rewardedWing;
    static constexpr auto LOAD = &ResponseGetIntegrated::demonWing;
    static constexpr const char* VIEW = "demonWing";
};

using WingRoutes = CompanionRoutes<WingKind>;
using DemonWingRoutes = DemonTrackRoutes<DemonWingTrack>;

const Listener<IntegratedLoad> ON_LOAD{WingRoutes::AddToLoad};
const Listener<IntegratedLoad> ON_DEMON_WING_LOAD{DemonWingRoutes::AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{WingRoutes::AddToView};
const Listener<OpponentViewed> ON_DEMON_WING_VIEWED{DemonWingRoutes::AddToView};
// Rewards are counted for wings only; the demon wing has no listener for them.
const Listener<RewardGranted> ON_REWARD{WingRoutes::CountReward};

const Route ROUTES[] = {
    {GET, "/wing/{character}", Access::OwnCharacter, WingRoutes::GetList},
    {POST, "/wing/{character}/upgrade", Access::OwnCharacter, WingRoutes::Upgrade},
    {POST, "/wing/{character}/equip", Access::OwnCharacter, WingRoutes::Equip},
    {POST, "/wing/{character}/unequip", Access::OwnCharacter, WingRoutes::UnEquip},
    {GET, "/demon-wing/{character}", Access::OwnCharacter, DemonWingRoutes::Get},
    {POST, "/demon-wing/{character}/apply", Access::OwnCharacter, DemonWingRoutes::Apply},
    {POST, "/demon-wing/{character}/partial-apply", Access::OwnCharacter, DemonWingRoutes::PartialApply},
};

}  // namespace

// These three functions only forward, so callers depend on the plain declarations and not on the
// templates or the structs above.
void Wings::Grant(Context& context, int characterId, int wingId, int count) {
    WingRoutes::Grant(context, characterId, wingId, count);
}

void Wings::Wear(Context& context, int characterId, int wingId) {
    WingRoutes::Wear(context, characterId, wingId);
}

vantel::ResponseGetWingList Wings::List(Context& context, int characterId) {
    return WingRoutes::ListOf(context, characterId);
}

}  // namespace ember::backend
