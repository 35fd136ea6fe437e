/*
 * Keeps a random but lasting copy of server-side records and feeds it to a player's rules. One
 * step rolls new values into the records of a single feature and then hands that feature's records
 * over as whole lists, not as differences. Since the records stay between steps, lists fill up and
 * entries already held are rolled again. Orbs depend on the companions: an orb's holder is drawn
 * from the companions held at that moment, and a change to a companion kind sends the orb list
 * after it. The same records, joined with the player's saves, make up the JSON view.
 */
#include "tests/player/walk/ServerHeldGrowth.h"

#include <algorithm>

#include "core/save/Compresson.h"
#include "engine/base/Enum.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "session/save/SaveNames.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/shared/WingRows.h"

namespace ember {
namespace {

using namespace vantel;

/// Levels and counts reach past the tables' last rows, so that the clamps are walked too.
constexpr int MAX_LEVEL = 14;
constexpr int MAX_STAR_GRADE = 7;
constexpr int MAX_AWAKENING_SLOTS = 3;
// Orb keys are drawn from 1 up to this number, so the list stops growing at 24 and later draws
// roll a held orb anew.
constexpr int MAX_ORBS = 24;
/// An id past every table's rows.
constexpr int UNKNOWN_ID = 9999;
/// The server's look id for "the equipped one's own look".
constexpr int OWN_LOOK = -2;
/// What an orb's holder kind is numbered: soul to beast demon, and -1 for none.
constexpr int NO_HOLDER = -1;
// Also the upper end of the holder draw in GrowOrb, so a new holder kind has to raise it and get a
// case there.
constexpr int BEAST_DEMON_HOLDER = 4;

/// The ids of a table's rows, with one that no row has.
template <class Row, class Field>
std::vector<int> IdsOf(const Table<Row>& table, Field field) {
    // Starting with the unknown id keeps the list from being empty even for an empty table, which
    // AnyOf relies on. Rows with ids 3, 3 and 5 give 9999, 3 and 5, each drawn one time in three.
    std::vector<int> ids{UNKNOWN_ID};
    for (const Row& row : table) {
        // An id that stands on several rows is taken once, so the number of its rows does not
        // weight the draw.
        if (std::ranges::find(ids, row.*field) == ids.end()) {
            ids.push_back(row.*field);
        }
    }
    return ids;
}

// Finds the record with this id, or appends a default one that carries it, so an id never appears
// twice in a list filled through here. The reference points into the vector and holds only until
// the next append to that list.
template <class Dto>
Dto& OwnedOf(std::vector<Dto>& owned, int Dto::* idField, int id) {
    const auto found = std::ranges::find(owned, id, idField);
    if (found != owned.end()) {
        return *found;
    }
    Dto& added = owned.emplace_back();
    added.*idField = id;
    return added;
}

}  // namespace

std::string ServerHeldGrowth::GrowOne(PlayerState& player) {
    const auto features = EnumValues<Feature>();
    // Pick includes both ends, hence the last index and not the size.
    const Feature feature = features[static_cast<size_t>(Pick(0, static_cast<int>(features.size()) - 1))];
    GrowOne(player, feature);
    return std::string(EnumName(feature));
}

// The records must change first, because HandTo only passes on what they hold at that moment.
void ServerHeldGrowth::GrowOne(PlayerState& player, Feature feature) {
    Grow(feature);
    HandTo(player, feature);
}

// Needs a list with at least one id: an empty one would ask for a number from 0 to -1, a range
// that the distribution does not accept.
int ServerHeldGrowth::AnyOf(const std::vector<int>& ids) {
    return ids[static_cast<size_t>(Pick(0, static_cast<int>(ids.size()) - 1))];
}

// The level is drawn afresh and not added to, so a companion at 9 can come back at 3. The result
// refers to the entry inside `owned`, while `worn` gets a copy of its own.
template <class Dto, class Row>
Dto& ServerHeldGrowth::GrowCompanion(std::vector<Dto>& owned, std::optional<Dto>& worn, int Dto::* idField,
                                     const Table<Row>& rows) {
    Dto& companion = OwnedOf(owned, idField, AnyOf(IdsOf(rows, &Row::id)));
    companion.level = Pick(0, MAX_LEVEL);
    // The server's worn record is the held one as it stands.
    if (Pick(0, 2) == 0 || (worn && (*worn).*idField == companion.*idField)) {
        worn = companion;
    }
    return companion;
}

template <class Dto>
Dto ServerHeldGrowth::LookAt(const Dto& companion, int Dto::* idField) {
    Dto look;
    look.*idField = Pick(0, 1) == 0 ? OWN_LOOK : companion.*idField;
    return look;
}

// `Demon` comes first because it appears only as the result and the caller has to name it, while
// `Row` follows from the table. The grade can be the unknown id.
template <class Demon, class Row>
Demon ServerHeldGrowth::DemonTrack(const Table<Row>& rows) {
    return Demon(AnyOf(IdsOf(rows, &Row::grade)), Pick(0, MAX_LEVEL));
}

// Touches only the records held here; the player's rules learn of it through HandTo.
void ServerHeldGrowth::Grow(Feature feature) {
    const SharedStaticDataWrapper& shared = SharedData();
    switch (feature) {
        case Feature::SOUL: {
            SoulDto& soul = GrowCompanion(souls.souls, souls.equippedSoul, &SoulDto::soulId, shared.soulData);
            soul.expeditionLevel = Pick(0, MAX_LEVEL);
            souls.equippedLookSoul = LookAt(soul, &SoulDto::soulId);
            demonDeal = DemonTrack<DemonDealDto>(shared.demonDealData);
            break;
        }
        case Feature::WING: {
            const WingDto& wing =
                GrowCompanion(wings.wings, wings.equippedWing, &WingDto::wingId, shared.wingData);
            wings.equippedLookWing = LookAt(wing, &WingDto::wingId);
            demonWing = DemonTrack<DemonWingDto>(shared.demonWingData);
            break;
        }
        case Feature::EGO: {
            const EgoDto& ego = GrowCompanion(egos.egos, egos.equippedEgo, &EgoDto::egoId, shared.egoData);
            egos.equippedLookEgo = LookAt(ego, &EgoDto::egoId);
            demonEgo = DemonTrack<DemonEgoDto>(shared.demonEgoData);
            break;
        }
        case Feature::CARRIAGE:
            GrowCompanion(carriages.carriages, carriages.equippedCarriage, &CarriageDto::carriageId,
                          shared.carriageData);
            break;
        case Feature::BEAST_DEMON:
            GrowBeastDemon();
            break;
        case Feature::ORB:
            GrowOrb();
            break;
        case Feature::TEMPLE: {
            // The row count itself is within the draw, so five rows give ids from 0 to 5, which is
            // six values.
            const int altars = static_cast<int>(shared.hiddenTempleData.size());
            ServerDataHiddenTempleAltar& altar =
                OwnedOf(temple.hiddenTemples, &ServerDataHiddenTempleAltar::altarId, Pick(0, altars));
            altar.altarUpgradeCount = Pick(0, MAX_LEVEL);
            break;
        }
        case Feature::LOOK: {
            const std::vector<int> ids =
                IdsOf(shared.specialAppearanceUpgradeData, &SpecialAppearanceUpgradeData::appearanceId);
            // A level of -1 can come up here, one below the lowest that a companion is given.
            OwnedOf(looks.specialAppearances, &SpecialAppearanceDto::specialAppearanceId, AnyOf(ids)).level =
                Pick(-1, MAX_LEVEL);
            break;
        }
        case Feature::TOWN:
            GrowTown();
            break;
    }
}

// Changes either a collection entry, one time in three, or a beast, but not both in one call.
void ServerHeldGrowth::GrowBeastDemon() {
    const SharedStaticDataWrapper& shared = SharedData();
    const std::vector<int> kinds = IdsOf(shared.beastDemonData, &BeastDemonData::id);
    if (Pick(0, 2) == 0) {
        const int collectionCount = static_cast<int>(shared.beastDemonCollectionData.size());
        BeastDemonawCollectionDto& entry = OwnedOf(
            collections.collection, &BeastDemonawCollectionDto::collectionId, Pick(-1, collectionCount));
        entry.isCleared = true;
        entry.isEnrolled = Pick(0, 1) == 1;
        return;
    }
    // Keys run from 1 without gaps: with three beasts held, 1 to 3 roll one of them anew and 4
    // adds the next.
    const int pkId = Pick(1, static_cast<int>(beastDemons.beastDemon.size()) + 1);
    BeastDemonDto& beast = OwnedOf(beastDemons.beastDemon, &BeastDemonDto::pkId, pkId);
    // The kind is drawn again for a held beast too, so the same key can turn into another kind.
    beast.beastDemonId = AnyOf(kinds);
    beast.beastDemonType = BeastDemonDto::WHOLE_TYPE;
    beast.starGrade = Pick(0, MAX_STAR_GRADE);
    // The beast may be one held before, and without this its old slots would stay beside new ones
    // with the same numbers.
    beast.awakeningAbilitySlot.clear();
    const int elements = static_cast<int>(shared.beastDemonAwakeningEffectData.size());
    // Counts down, so a draw of 2 adds slot 2 and then slot 1, and a draw of 0 leaves the beast
    // without slots.
    for (int slot = Pick(0, MAX_AWAKENING_SLOTS); slot > 0; --slot) {
        BeastDemonawAkeningAbilitySlotDto& held = beast.awakeningAbilitySlot.emplace_back();
        held.slotNumber = slot;
        // One slot in four stays without an ability. The braces evaluate their draws in the
        // written order, so the same dice state gives the same ability.
        if (Pick(0, 3) > 0) {
            held.equippedAbility = BeastDemonawAkeningAbilityDto{.grade = Pick(0, elements),
                                                                 .elementType = Pick(0, elements),
                                                                 .effectTypeIndex = Pick(-1, 2),
                                                                 .effectValue = 0.5f * Pick(0, 4)};
        }
    }
    if (Pick(0, 1) == 0) {
        beastDemons.equippedBeastDemon = beast;
    } else if (beastDemons.equippedBeastDemon && beastDemons.equippedBeastDemon->pkId == pkId) {
        beastDemons.equippedBeastDemon = beast;
    }
}

void ServerHeldGrowth::GrowOrb() {
    const SharedStaticDataWrapper& shared = SharedData();
    const int count = static_cast<int>(orbs.orbList.size());
    // With 5 orbs held the key runs from 1 to 6, where 6 adds an orb; with 24 held it stops at 24
    // and nothing is added.
    OrdDto& orb = OwnedOf(orbs.orbList, &OrdDto::orbPkId, Pick(1, std::min(count + 1, MAX_ORBS)));
    orb.orbId = Pick(0, static_cast<int>(shared.orbData.size()));
    orb.enchantLevel = Pick(-1, MAX_LEVEL);
    orb.setEffectId = Pick(-1, static_cast<int>(shared.orbSetData.size()));
    orb.craftedEquippedEffectId = Pick(-1, static_cast<int>(shared.orbCraftingEffectData.size()));
    orb.craftedUnequippedEffectId = Pick(-1, static_cast<int>(shared.orbCraftingEffectData.size()));
    orb.equippedObjectType = Pick(NO_HOLDER, BEAST_DEMON_HOLDER);
    // Mostly on a holder that the player has, sometimes on one that is not there.
    const auto holderIds = [&]() -> std::vector<int> {
        // For an orb without a holder, or a kind of which nothing is held, this is the only entry,
        // so the orb carries 9999 as its holder. With two souls held, a soul orb gets it one time
        // in three.
        std::vector<int> ids{UNKNOWN_ID};
        const auto add = [&ids](const auto& owned, auto idField) {
            for (const auto& companion : owned) {
                ids.push_back(companion.*idField);
            }
        };
        switch (orb.equippedObjectType) {
            case 0:
                add(souls.souls, &SoulDto::soulId);
                break;
            case 1:
                add(wings.wings, &WingDto::wingId);
                break;
            case 2:
                add(egos.egos, &EgoDto::egoId);
                break;
            case 3:
                add(carriages.carriages, &CarriageDto::carriageId);
                break;
            case BEAST_DEMON_HOLDER:
                add(beastDemons.beastDemon, &BeastDemonDto::pkId);
                break;
            default:
                break;
        }
        return ids;
    }();
    const int holder = AnyOf(holderIds);
    // Beast demons are named by their key and the other kinds by their id, with the unused field
    // at 0. Holder 2 of kind 4 gives id 0 and key 2; holder 7 of kind 1 gives id 7 and key 0.
    orb.equippedObjectId = orb.equippedObjectType == BEAST_DEMON_HOLDER ? 0 : holder;
    orb.equippedObjectPkId = orb.equippedObjectType == BEAST_DEMON_HOLDER ? holder : 0;
    orb.isEquipped = orb.equippedObjectType != NO_HOLDER;
}

// Rolls one of the three parts of the town, with equal odds; HandTo then passes on all three.
void ServerHeldGrowth::GrowTown() {
    const SharedStaticDataWrapper& shared = SharedData();
    switch (Pick(0, 2)) {
        case 0:
            OwnedOf(
                buildings, &ServerDataBuilding::buildingId,
                AnyOf(IdsOf(shared.demonTownBuildingUpgradeData, &DemonTownBuildingUpgradeData::buildingId)))
                .level = Pick(-1, MAX_LEVEL);
            break;
        case 1: {
            ServerDataLaboratory& research = OwnedOf(
                researches, &ServerDataLaboratory::nodeId,
                AnyOf(IdsOf(shared.demonTownLaboratoryUpgradeData, &DemonTownLaboratoryUpgradeData::nodeId)));
            research.level = Pick(-1, MAX_LEVEL);
            research.currLevel = research.level;
            break;
        }
        default:
            // There is a single golem, so its grade and level are overwritten and no list grows.
            golem.grade = AnyOf(IdsOf(shared.magicLabUpgradeData, &MagicLabUpgradeData::grade));
            golem.level = Pick(-1, MAX_LEVEL);
            break;
    }
}

void ServerHeldGrowth::HandOrbsTo(PlayerState& player) const {
    player.Orbs().UpdateOrbData(orbs.orbList);
}

// The five companion kinds can hold orbs, so their cases end with the orb list, after the
// companion's own records. Temple, looks and town hold none and go alone.
void ServerHeldGrowth::HandTo(PlayerState& player, Feature feature) const {
    CompanionRules& companions = player.Companions();
    switch (feature) {
        case Feature::SOUL:
            companions.UpdateSoulData(souls.souls, souls.equippedSoul, demonDeal);
            companions.UpdateLookSoulData(souls.equippedLookSoul);
            HandOrbsTo(player);
            break;
        case Feature::WING:
            companions.UpdateWingData(wings.wings, wings.equippedWing, demonWing);
            companions.UpdateLookWingData(wings.equippedLookWing);
            HandOrbsTo(player);
            break;
        case Feature::EGO:
            companions.UpdateEgoData(egos.egos, egos.equippedEgo, demonEgo);
            companions.UpdateLookEgoData(egos.equippedLookEgo);
            HandOrbsTo(player);
            break;
        case Feature::CARRIAGE:
            companions.UpdateCarriageData(carriages.carriages, carriages.equippedCarriage);
            HandOrbsTo(player);
            break;
        case Feature::BEAST_DEMON:
            // Only the worn beast and the collection go over. The full list of beasts serves the
            // holder draw in GrowOrb and the view.
            companions.UpdateBeastDemonData(beastDemons.equippedBeastDemon, collections.collection);
            HandOrbsTo(player);
            break;
        case Feature::ORB:
            HandOrbsTo(player);
            break;
        case Feature::TEMPLE:
            player.Orbs().UpdateHiddenTempleData(temple.hiddenTemples);
            break;
        case Feature::LOOK:
            companions.UpdateSpecialAppearanceData(looks.specialAppearances);
            break;
        case Feature::TOWN: {
            DemonTownStatRules& town = player.Rule<DemonTownStatRules>();
            town.UpdateDemonTownData(buildings);
            town.UpdateLaboratoryData(researches);
            town.UpdateMagicLabData(golem);
            break;
        }
    }
}

// The orb list goes over six times in one pass: once after each of the five companion kinds and
// once for itself.
void ServerHeldGrowth::HandAllTo(PlayerState& player) const {
    for (const Feature feature : EnumValues<Feature>()) {
        HandTo(player, feature);
    }
}

JsonObject ServerHeldGrowth::View(const PlayerState& player) const {
    JsonObject records;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        records[SaveNames::GetDatabaseDataPath(type)] =
            Compresson::CompressString(player.GetUserSaveData(type));
    }
    // The three demon tracks are kept bare and get their response records only here, for the view.
    vantel::ResponseGetDemonDeal deal;
    deal.demonDeal = demonDeal;
    vantel::ResponseGetDemonWing wingTrack;
    wingTrack.demonWing = demonWing;
    vantel::ResponseGetDemonEgo egoTrack;
    egoTrack.demonEgo = demonEgo;
    // Another player's sheet reads the research at `level`, never the player's own `currLevel`.
    std::vector<ServerDataLaboratory> seenResearches = researches;
    // Works on a copy, so the held research keeps its `currLevel` for the player's own rules.
    // Research at level 7 is seen with level 7 and `currLevel` 0.
    for (ServerDataLaboratory& research : seenResearches) {
        research.currLevel = 0;
    }
    return JsonObject{{"data", std::move(records)},
                      {"soul", souls},
                      {"demonDeal", deal},
                      {"wing", wings},
                      {"demonWing", wingTrack},
                      {"ego", egos},
                      {"demonEgo", egoTrack},
                      {"carriage", carriages},
                      {"beastDemon", beastDemons},
                      {"beastDemonCollection", collections},
                      {"orb", orbs},
                      {"hiddenTemple", temple},
                      {"specialAppearance", looks},
                      {"buildings", JsonValue(buildings)},
                      {"researches", JsonValue(seenResearches)},
                      {"golem", golem}};
}

}  // namespace ember
