/*
 * Keeps each character's souls and demon deal in two tables and serves them through shared route
 * templates. `SoulKind` and `DemonDealTrack` tell those templates which table, data rows and
 * answer fields to use, so most routes and listeners here are template functions. The soul list is
 * the exception: the list route and the start's load both pass through `ListWithTower`, which adds
 * the soul tower's state. Other code reaches the souls through the functions at the end, which
 * forward to the same template instance as the routes.
 */
#include "backend/routes/Souls.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CompanionRoutes.h"
#include "backend/routes/DemonTrackRoutes.h"
#include "backend/routes/SoulDungeons.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "tables/shared/SoulRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// A soul has one row per character, with its copies in `count`, so a second copy can't become a
// second row. A demon deal is a single row per character.
const Schema SCHEMA{"souls", {R"(
    CREATE TABLE souls (
        character INTEGER NOT NULL REFERENCES characters,
        soul INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, soul)
    ) STRICT;
    CREATE TABLE demon_deals (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

/// What the companion routes serve of souls.
struct SoulKind {
    using Record = SoulDto;
    using List = ResponseGetSoulList;
    using Upgraded = ResponseUpgradeSoul;
    using Data = SoulData;
    using Level = SoulUpgradeData;

    // `TABLE` and `COLUMN` must match the names in `SCHEMA` above; the compiler can't check one
    // against the other.
    static constexpr SqlPart TABLE{"souls"};
    static constexpr SqlPart COLUMN{"soul"};
    static constexpr const char* NOUN = "soul";
    // Pointers to members, here and below, let the shared code reach a field of this kind's types
    // without knowing its name. Their types are checked when the template uses them.
    static constexpr auto ID = &SoulDto::soulId;
    static constexpr const char* ID_NAME = "soulId";
    static constexpr auto ROWS = &SharedStaticDataWrapper::soulData;
    static constexpr auto LEVELS = &SharedStaticDataWrapper::soulUpgradeData;
    static constexpr auto LEVEL_OF = &SoulUpgradeData::soulId;
    static constexpr auto HELD = &ResponseGetSoulList::souls;
    // `WORN` and the look constants belong to a kind that can be equipped; the special
    // appearances, which have no equip route, declare none of them.
    static constexpr auto WORN = &ResponseGetSoulList::equippedSoul;
    static constexpr auto LOOK = &ResponseGetSoulList::equippedLookSoul;
    static constexpr auto LOOK_ID = &CharacterLooks::DemonLooks::soulId;
    static constexpr auto CURRENT = &ResponseUpgradeSoul::currentSoul;
    static constexpr Presets::Companion PRESET = Presets::Companion::Soul;
    static constexpr MailType MAIL = MailType::Soul;
    // The field of the start's answer that `AddToLoad` below fills.
    static constexpr auto LOAD = &ResponseGetIntegrated::soul;
    static constexpr const char* VIEW = "soul";
};

/// The demon deal, whose steps grant souls.
struct DemonDealTrack {
    using Record = DemonDealDto;
    using Got = ResponseGetDemonDeal;
    using Applied = ResponseApplyDemonDeal;
    using Step = DemonDealData;
    using Companion = SoulKind;

    // Must match the second table in `SCHEMA`.
    static constexpr SqlPart TABLE{"demon_deals"};
    static constexpr const char* NAME = "demon deal";
    static constexpr auto STEPS = &SharedStaticDataWrapper::demonDealData;
    // Holds a soul id, which is why `Companion` above names `SoulKind`. `REWARDED` is the matching
    // field in the answer to an apply.
    static constexpr auto REWARD = &DemonDealData::rewardSoulId;
    static constexpr auto GOT = &ResponseGetDemonDeal::demonDeal;
    static constexpr auto CURRENT = &ResponseApplyDemonDeal::currentDemonDeal;
    static constexpr auto REWARDED = &ResponseApplyDemonDeal::rewardedSoul;
    static constexpr auto LOAD = &ResponseGetIntegrated::demonDeal;
    static constexpr const char* VIEW = "demonDeal";
};

using SoulRoutes = CompanionRoutes<SoulKind>;
using DemonDealRoutes = DemonTrackRoutes<DemonDealTrack>;

/// The list carries the soul tower's state, which the dungeon window reads from it.
ResponseGetSoulList ListWithTower(Context& context, int characterId) {
    // The souls come from this file's table and the tower's state from the tower's own, so the two
    // are joined here.
    ResponseGetSoulList answer = SoulRoutes::ListOf(context, characterId);
    answer.dungeonStatus = SoulDungeons::StatusOf(context, characterId);
    return answer;
}

// Shares its function with the start's load, so both carry the same fields.
ResponseGetSoulList GetList(Call& call) {
    return ListWithTower(call, call.characterId);
}

/// The start's list carries it too, so that the tower's red dot counts the day's tries before the tower is
/// opened.
void AddToLoad(Context& context, const IntegratedLoad& load) {
    // `LOAD` picks the field, and the typed list is turned into JSON before it is stored there.
    load.answer.*SoulKind::LOAD = JsonValue(ListWithTower(context, load.characterId));
}

// Registers this file's `AddToLoad`, not the template's own as the demon deal does on the next
// line; the template's would leave out the tower step.
const Listener<IntegratedLoad> ON_LOAD{AddToLoad};
const Listener<IntegratedLoad> ON_DEMON_DEAL_LOAD{DemonDealRoutes::AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{SoulRoutes::AddToView};
const Listener<OpponentViewed> ON_DEMON_DEAL_VIEWED{DemonDealRoutes::AddToView};
// Hears the `RewardGranted` events that other features announce, such as the tower's clears, which
// send one for each item of the floor's bundle. The demon deal has no such listener.
const Listener<RewardGranted> ON_REWARD{SoulRoutes::CountReward};

// Souls and demon deals use the template's handlers except for the soul list, which needs
// `GetList` for the tower. Every route is limited to the caller's own character.
const Route ROUTES[] = {
    {GET, "/soul/{character}", Access::OwnCharacter, GetList},
    {POST, "/soul/{character}/upgrade", Access::OwnCharacter, SoulRoutes::Upgrade},
    {POST, "/soul/{character}/equip", Access::OwnCharacter, SoulRoutes::Equip},
    {POST, "/soul/{character}/unequip", Access::OwnCharacter, SoulRoutes::UnEquip},
    {GET, "/demon-deal/{character}", Access::OwnCharacter, DemonDealRoutes::Get},
    {POST, "/demon-deal/{character}/apply", Access::OwnCharacter, DemonDealRoutes::Apply},
    {POST, "/demon-deal/{character}/partial-apply", Access::OwnCharacter, DemonDealRoutes::PartialApply},
};

}  // namespace

// `SoulRoutes` lives in the unnamed namespace, so other files can't name it and need this function
// and the two below.
void Souls::Grant(Context& context, int characterId, int soulId, int count) {
    SoulRoutes::Grant(context, characterId, soulId, count);
}

void Souls::Wear(Context& context, int characterId, int soulId) {
    SoulRoutes::Wear(context, characterId, soulId);
}

// Calls `ListOf` directly and so skips the tower step of `ListWithTower`. A caller that wants the
// tower's state asks `SoulDungeons::StatusOf`.
vantel::ResponseGetSoulList Souls::List(Context& context, int characterId) {
    return SoulRoutes::ListOf(context, characterId);
}

}  // namespace ember::backend
