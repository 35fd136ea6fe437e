#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/json/JsonValue.h"
#include "player/PlayerState.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"
#include "sdk/cloud/orb/OrbRecords.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/SharedTable.h"

namespace ember {

/// One feature whose state the server holds, as the walk grows it.
NAMED_ENUM(ServerHeldFeature,
    SOUL,
    WING,
    EGO,
    CARRIAGE,
    BEAST_DEMON,
    ORB,
    TEMPLE,
    LOOK,
    TOWN
);

/// What the server holds of a walking player: the companions, orbs, temple, looks and town. The walk grows
/// it as the server's answers would, with ids and positions that the tables lack among them, and each change
/// reaches the player's rules as the models hand it on: that feature rebuilt, then the orbs when what holds
/// them changed.
class ServerHeldGrowth {
public:
    explicit ServerHeldGrowth(std::mt19937& dice) : dice(dice) {}

    /// Changes one feature at random and hands it to the player; answers which.
    std::string GrowOne(PlayerState& player);
    void GrowOne(PlayerState& player, ServerHeldFeature feature);
    /// Every feature, in the order of the load at login.
    void HandAllTo(PlayerState& player) const;
    /// Another player's view of this player: the saved records beside what the server holds.
    JsonObject View(const PlayerState& player) const;

private:
    using Feature = ServerHeldFeature;

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice); }
    int AnyOf(const std::vector<int>& ids);
    /// One of a kind held in levels, raised to a new level and sometimes worn.
    template <class Dto, class Row>
    Dto& GrowCompanion(std::vector<Dto>& owned, std::optional<Dto>& worn, int Dto::* idField,
                       const vantel::Table<Row>& rows);
    /// The look record: the worn one's own, or that companion's.
    template <class Dto>
    Dto LookAt(const Dto& companion, int Dto::* idField);
    template <class Demon, class Row>
    Demon DemonTrack(const vantel::Table<Row>& rows);
    void Grow(Feature feature);
    void GrowOrb();
    void GrowBeastDemon();
    void GrowTown();
    void HandTo(PlayerState& player, Feature feature) const;
    void HandOrbsTo(PlayerState& player) const;

    std::mt19937& dice;
    vantel::ResponseGetSoulList souls;
    vantel::DemonDealDto demonDeal;
    vantel::ResponseGetWingList wings;
    vantel::DemonWingDto demonWing;
    vantel::ResponseGetEgoList egos;
    vantel::DemonEgoDto demonEgo;
    vantel::ResponseGetCarriageList carriages;
    vantel::ResponseGetBeastDemonList beastDemons;
    vantel::ResponseGetBeastDemonCollectionList collections;
    vantel::ResponseGetOrbList orbs;
    vantel::ResponseGetMyHiddenTemple temple;
    vantel::ResponseGetSpecialAppearanceList looks;
    std::vector<vantel::ServerDataBuilding> buildings;
    std::vector<vantel::ServerDataLaboratory> researches;
    vantel::DemonTownMagicLabGolemDto golem;
};

}  // namespace ember
