/*
 * Stores the egos and the demon ego, and describes both to shared templates that do the work.
 * EgoKind tells CompanionRoutes which table, records and static data to use, and DemonEgoTrack
 * does the same for DemonTrackRoutes, naming EgoKind as the companion that its steps grant. The
 * listeners and the route table then connect the resulting functions to events and requests.
 * Behaviour common to companions is changed in the templates; what is particular to egos is
 * changed here.
 */
#include "backend/routes/Egos.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CompanionRoutes.h"
#include "backend/routes/DemonTrackRoutes.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "tables/shared/EgoRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The key of `egos` gives one row per ego held, so further copies belong in `count` and not in new
// rows. `demon_egos` is keyed by the character alone, as each has a single demon ego.
const Schema SCHEMA{"egos", {R"(
    CREATE TABLE egos (
        character INTEGER NOT NULL REFERENCES characters,
        ego INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, ego)
    ) STRICT;
    CREATE TABLE demon_egos (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

/// What the companion routes serve of egos.
struct EgoKind {
    using Record = EgoDto;
    using List = ResponseGetEgoList;
    using Upgraded = ResponseUpgradeEgo;
    using Data = EgoData;
    using Level = EgoUpgradeData;

    // These two are pieces of SQL text and must stay spelled as the table and its column are in
    // SCHEMA. The compiler does not compare them.
    static constexpr SqlPart TABLE{"egos"};
    static constexpr SqlPart COLUMN{"ego"};
    static constexpr const char* NOUN = "ego";
    // Pointers to members let one template reach fields whose names differ from kind to kind. A
    // renamed field fails to compile here, unlike the names given as strings.
    static constexpr auto ID = &EgoDto::egoId;
    static constexpr const char* ID_NAME = "egoId";
    static constexpr auto ROWS = &SharedStaticDataWrapper::egoData;
    static constexpr auto LEVELS = &SharedStaticDataWrapper::egoUpgradeData;
    // The upgrade rows of all egos share one table; this field tells which ego a row belongs to.
    static constexpr auto LEVEL_OF = &EgoUpgradeData::egoId;
    static constexpr auto HELD = &ResponseGetEgoList::egos;
    static constexpr auto WORN = &ResponseGetEgoList::equippedEgo;
    static constexpr auto LOOK = &ResponseGetEgoList::equippedLookEgo;
    static constexpr auto LOOK_ID = &CharacterLooks::DemonLooks::egoId;
    static constexpr auto CURRENT = &ResponseUpgradeEgo::currentEgo;
    static constexpr Presets::Companion PRESET = Presets::Companion::Ego;
    static constexpr MailType MAIL = MailType::Ego;
    static constexpr auto LOAD = &ResponseGetIntegrated::ego;
    static constexpr const char* VIEW = "ego";
};

/// The demon ego, whose steps grant egos.
struct DemonEgoTrack {
    using Record = DemonEgoDto;
    using Got = ResponseGetDemonEgo;
    using Applied = ResponseApplyDemonEgo;
    using Step = DemonEgoData;
    using Companion = EgoKind;

    // Has to match the second table of SCHEMA.
    static constexpr SqlPart TABLE{"demon_egos"};
    static constexpr const char* NAME = "demon ego";
    static constexpr auto STEPS = &SharedStaticDataWrapper::demonEgoData;
    // The ego that a step grants, as an id of EgoKind's rows.
    static constexpr auto REWARD = &DemonEgoData::rewardEgoId;
    static constexpr auto GOT = &ResponseGetDemonEgo::demonEgo;
    static constexpr auto CURRENT = &ResponseApplyDemonEgo::currentDemonEgo;
    static constexpr auto REWARDED = &ResponseApplyDemonEgo::rewardedEgo;
    static constexpr auto LOAD = &ResponseGetIntegrated::demonEgo;
    static constexpr const char* VIEW = "demonEgo";
};

using EgoRoutes = CompanionRoutes<EgoKind>;
using DemonEgoRoutes = DemonTrackRoutes<DemonEgoTrack>;

// The egos and the demon ego each answer the login load and the view of an opponent with a handler
// of their own. Granted rewards go to the egos alone.
const Listener<IntegratedLoad> ON_LOAD{EgoRoutes::AddToLoad};
const Listener<IntegratedLoad> ON_DEMON_EGO_LOAD{DemonEgoRoutes::AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{EgoRoutes::AddToView};
const Listener<OpponentViewed> ON_DEMON_EGO_VIEWED{DemonEgoRoutes::AddToView};
const Listener<RewardGranted> ON_REWARD{EgoRoutes::CountReward};

// The ego dungeon's routes also begin with /ego/{character}, so a new path here must not collide
// with its `dungeon` segment.
const Route ROUTES[] = {
    {GET, "/ego/{character}", Access::OwnCharacter, EgoRoutes::GetList},
    {POST, "/ego/{character}/upgrade", Access::OwnCharacter, EgoRoutes::Upgrade},
    {POST, "/ego/{character}/equip", Access::OwnCharacter, EgoRoutes::Equip},
    {POST, "/ego/{character}/unequip", Access::OwnCharacter, EgoRoutes::UnEquip},
    {GET, "/demon-ego/{character}", Access::OwnCharacter, DemonEgoRoutes::Get},
    {POST, "/demon-ego/{character}/apply", Access::OwnCharacter, DemonEgoRoutes::Apply},
    {POST, "/demon-ego/{character}/partial-apply", Access::OwnCharacter, DemonEgoRoutes::PartialApply},
};

}  // namespace

// EgoRoutes is local to this source, so code elsewhere reaches the egos through this function and
// the two after it.
void Egos::Grant(Context& context, int characterId, int egoId, int count) {
    EgoRoutes::Grant(context, characterId, egoId, count);
}

void Egos::Wear(Context& context, int characterId, int egoId) {
    EgoRoutes::Wear(context, characterId, egoId);
}

// Takes a character id where the GetList route takes a call, so it also serves code that has no
// request of that character.
vantel::ResponseGetEgoList Egos::List(Context& context, int characterId) {
    return EgoRoutes::ListOf(context, characterId);
}

}  // namespace ember::backend
