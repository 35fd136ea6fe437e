/*
 * Turns the companion lists that the server sends into the player's stats, the shown looks and the
 * element, and keeps the lists of newly gained companions. Each stat update clears and refills its
 * own StatSource; most also keep the equipped companion and a pointer to its row in the shared
 * tables. A look can follow the equipment, and is then worked out again from that row whenever the
 * companion's stat update runs. The new lists are separate from this: they live in the records,
 * and are saved only when they change.
 */
#include "player/rules/server_companions/CompanionRules.h"

#include <algorithm>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/server_companions/CompanionServices.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/shared/WingRows.h"

namespace ember {

CompanionRules& PlayerState::Companions() {
    return Rule<CompanionRules>();
}

namespace {

/// Only souls, wings and egos of a grade above this are told in the chat.
constexpr int ANNOUNCED_ABOVE_GRADE = 3;

// Types and values are two lists matched by position, read as far as the shorter one goes: three
// types with two values add at most two stats. A type that StatOfEffect maps to no stat is skipped
// without ending the loop.
void AddEffects(StatMap& stats, const std::vector<vantel::SoulEffectType>& types,
                const std::vector<float>& values) {
    const size_t count = std::min(types.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        if (const std::optional<StatType> stat = vantel::StatOfEffect(types[i])) {
            stats.Add(*stat, values[i]);
        }
    }
}

/// The row at a level among the rows whose key field holds `key`, in table order; the level is clamped to
/// them. Null when there are none.
template <class Row, class Field>
const Row* RowAtLevel(const vantel::Table<Row>& table, Field keyField, int key, int level) {
    // The level is a position among the matching rows, not a field that is compared, so the table
    // must list a key's rows in rising level. With four rows, level 0 or below gives the first,
    // and 3 or 9 the last. The pointer leads into the table and is valid only as long as its rows
    // stay put.
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (row.*keyField == key) {
            rows.push_back(&row);
        }
    }
    // Without this the upper bound of the clamp would be -1, below the lower one, which std::clamp
    // does not allow.
    if (rows.empty()) {
        return nullptr;
    }
    return rows[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

// The grade picks the group of rows and the level the position within it.
template <class Row>
const Row* DemonRowOf(const vantel::Table<Row>& table, const std::optional<vantel::DemonGrowthDto>& demon) {
    return demon ? RowAtLevel(table, &Row::grade, demon->grade, demon->level) : nullptr;
}

/// The shared steps of souls, wings and egos: holding effects of each owned one, equip effects of the
/// equipped one, whose row it answers, and the demon track's main effects.
template <class Dto, class UpgradeRow, class UpgradeField, class DemonRow>
const UpgradeRow* FillCompanionStats(StatMap& stats, const std::vector<Dto>& owned,
                                     const std::optional<Dto>& equipped, int Dto::* idField,
                                     const vantel::Table<UpgradeRow>& upgrades, UpgradeField upgradeIdField,
                                     const vantel::Table<DemonRow>* demonRows,
                                     const std::optional<vantel::DemonGrowthDto>& demon) {
    // Clearing first lets an update be repeated without adding anything twice. It also means that
    // callers must add further effects after this call.
    stats.Clear();
    // An equipped companion that is in the list is counted here too, so it gives its holding
    // effects besides the equip effects below.
    for (const Dto& companion : owned) {
        if (const UpgradeRow* row =
                RowAtLevel(upgrades, upgradeIdField, companion.*idField, companion.level)) {
            AddEffects(stats, row->holdingEffecttTypes, row->holdingEffecttValues);
        }
    }
    // The row comes from the `equipped` record and its own level, not from a search in `owned`. It
    // is null when nothing is equipped or the id has no rows, and the look and the element then
    // find no companion.
    const UpgradeRow* equipRow =
        equipped ? RowAtLevel(upgrades, upgradeIdField, (*equipped).*idField, equipped->level) : nullptr;
    if (equipRow) {
        AddEffects(stats, equipRow->equipEffecttTypes, equipRow->equipEffecttValues);
    }
    if (demonRows) {
        if (const DemonRow* row = DemonRowOf(*demonRows, demon)) {
            AddEffects(stats, row->mainEffectTypes, row->mainEffectValues);
        }
    }
    return equipRow;
}

// Brings the demon records of the different kinds to the one type that FillCompanionStats reads.
// The optional's type is spelled out because the two branches of the conditional need a common
// one.
template <class Demon>
std::optional<vantel::DemonGrowthDto> GrowthOf(const std::optional<Demon>& demon) {
    return demon ? std::optional<vantel::DemonGrowthDto>(*demon) : std::nullopt;
}

template <class Row>
bool HasRow(const vantel::Table<Row>& table, int id) {
    return table.Find(&Row::id, id) != nullptr;
}

/// The n-th of the rows whose key field holds `key`, in table order; null past them.
template <class Row, class Field>
const Row* NthRowOf(const vantel::Table<Row>& table, Field keyField, int key, int n) {
    int seen = 0;
    for (const Row& row : table) {
        // The count goes up only on rows with the key, because `&&` stops before `seen++` on the
        // others. A negative `n` matches no row and gives null.
        if (row.*keyField == key && seen++ == n) {
            return &row;
        }
    }
    return nullptr;
}

/// The stat that an awakened ability raises: the type at its index among its element's types at its grade.
/// A grade or index that the tables lack raises none.
std::optional<StatType> AwakenedStat(const vantel::BeastDemonawAkeningAbilityDto& ability) {
    // Grades count from 1 and rows from 0: grade 2 reads the element's second row, and grade 0
    // asks for row -1, which does not exist.
    const auto* row =
        NthRowOf(SharedData().beastDemonAwakeningEffectData,
                 &vantel::BeastDemonAwakeningEffectData::elementType, ability.elementType, ability.grade - 1);
    if (!row || ability.effectTypeIndex < 0 ||
        ability.effectTypeIndex >= static_cast<int>(row->effectTypes.size())) {
        return std::nullopt;
    }
    return vantel::StatOfEffect(row->effectTypes[static_cast<size_t>(ability.effectTypeIndex)]);
}

/// A look id names a companion when it has an unlocked row.
template <class Row>
std::optional<int> LookOf(const vantel::Table<Row>& rows, int id) {
    const Row* row = rows.Find(&Row::id, id);
    if (!row) {
        return std::nullopt;
    }
    // Decided when compiled: row types without an `isLock` field pass with no lock test, so one
    // template serves both sorts of table.
    if constexpr (requires { row->isLock; }) {
        if (row->isLock) {
            return std::nullopt;
        }
    }
    return id;
}

/// The id of the equipped companion, from its level's row.
template <class UpgradeRow>
std::optional<int> EquippedIdOf(const UpgradeRow* equipped, int UpgradeRow::* idField) {
    return equipped ? std::optional(equipped->*idField) : std::nullopt;
}

// The equipped companion passes the same test as a chosen look, so one whose row is locked or
// absent shows nothing although it stays equipped.
template <class Look, class Row>
void ShowEquipped(Look& look, const vantel::Table<Row>& rows, std::optional<int> equippedId) {
    look.shownId = equippedId ? LookOf(rows, *equippedId) : std::nullopt;
}

template <class Look, class Row>
void SetLook(Look& look, const vantel::Table<Row>& rows, int lookId, std::optional<int> equippedId) {
    look.appearanceId = lookId;
    // Ids below OWN_LOOK ask for the equipped companion's look. The flag is kept so that
    // FollowEquipped can redo the choice when the equipment changes; a look chosen by its id
    // stays, whatever is equipped.
    look.followsEquipped = lookId < CompanionRules::OWN_LOOK;
    if (look.followsEquipped) {
        ShowEquipped(look, rows, equippedId);
        return;
    }
    look.shownId = LookOf(rows, lookId);
}

/// A slot that wears its companion's own look shows whichever is equipped now.
template <class Look, class Row>
void FollowEquipped(Look& look, const vantel::Table<Row>& rows, std::optional<int> equippedId) {
    if (look.followsEquipped) {
        ShowEquipped(look, rows, equippedId);
    }
}

}  // namespace

// Null when the table is empty. The element's number serves as the row index, so the order of the
// table has to match the enum.
const vantel::ElementCounterData* CompanionRules::ElementCounterData() const {
    const auto& counters = SharedData().elememntCounterData;
    return counters.empty() ? nullptr : &counters.Clamped(static_cast<int>(elementType));
}

// The steps build on each other: the shared fill sets the stats and the equipped row, the look and
// the element are read from that row, and the expedition effects are added last, as the fill would
// clear them.
void CompanionRules::UpdateSoulData(const std::vector<vantel::SoulDto>& souls,
                                    const std::optional<vantel::SoulDto>& equipped,
                                    const std::optional<vantel::DemonDealDto>& demonDeal) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    StatMap& stats = state.StatsOf(StatSource::SOUL);
    equippedSoul = equipped;
    equipSoulUpgrade =
        FillCompanionStats(stats, souls, equipped, &vantel::SoulDto::soulId, shared.soulUpgradeData,
                           &vantel::SoulUpgradeData::soulId, &shared.demonDealData, GrowthOf(demonDeal));
    FollowEquipped(soulLook, shared.soulData,
                   EquippedIdOf(equipSoulUpgrade, &vantel::SoulUpgradeData::soulId));
    // The last of the equipped soul's element effects names the element; none without one.
    elementType = ember::ElementType::NONE;
    if (equipSoulUpgrade) {
        for (const vantel::SoulEffectType type : equipSoulUpgrade->equipEffecttTypes) {
            CheckedElementType(type);
        }
    }
    // Souls also grow on the town's expeditions, whether or not they have levels of their own.
    const auto& expedition = shared.demonTownLabyrinthSoulExpData;
    for (const vantel::SoulDto& soul : souls) {
        // A soul at expedition level 0 has to be skipped, because `Clamped` would still hand out a
        // row for it. An empty table has no row to clamp to.
        if (soul.expeditionLevel > 0 && expedition.size() > 0) {
            const auto& row = expedition.Clamped(soul.expeditionLevel);
            AddEffects(stats, row.effectTypes, row.effectValues);
        }
    }
}

// Leaves the element as it is for other effects, so an unrelated effect after an element one does
// not undo it. UpdateSoulData resets it to NONE beforehand; without that, the element of a former
// soul would remain.
void CompanionRules::CheckedElementType(vantel::SoulEffectType type) {
    switch (type) {
        case vantel::SoulEffectType::ADD_PVP_FIRE:
            elementType = ember::ElementType::FIRE;
            break;
        case vantel::SoulEffectType::ADD_PVP_WATER:
            elementType = ember::ElementType::WATER;
            break;
        case vantel::SoulEffectType::ADD_PVP_WIND:
            elementType = ember::ElementType::WIND;
            break;
        case vantel::SoulEffectType::ADD_PVP_EARTH:
            elementType = ember::ElementType::EARTH;
            break;
        default:
            break;
    }
}

void CompanionRules::UpdateWingData(const std::vector<vantel::WingDto>& wings,
                                    const std::optional<vantel::WingDto>& equipped,
                                    const std::optional<vantel::DemonWingDto>& demonWing) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    equippedWing = equipped;
    equipWingUpgrade = FillCompanionStats(
        state.StatsOf(StatSource::WING), wings, equipped, &vantel::WingDto::wingId, shared.wingUpgradeData,
        &vantel::WingUpgradeData::wingId, &shared.demonWingData, GrowthOf(demonWing));
    // Has to come after the equipped row is set, since the id that a following slot shows is read
    // from it.
    FollowEquipped(wingLook, shared.wingData,
                   EquippedIdOf(equipWingUpgrade, &vantel::WingUpgradeData::wingId));
}

void CompanionRules::UpdateEgoData(const std::vector<vantel::EgoDto>& egos,
                                   const std::optional<vantel::EgoDto>& equipped,
                                   const std::optional<vantel::DemonEgoDto>& demonEgo) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    equippedEgo = equipped;
    equipEgoUpgrade = FillCompanionStats(
        state.StatsOf(StatSource::EGO), egos, equipped, &vantel::EgoDto::egoId, shared.egoUpgradeData,
        &vantel::EgoUpgradeData::egoId, &shared.demonEgoData, GrowthOf(demonEgo));
    FollowEquipped(egoLook, shared.egoData, EquippedIdOf(equipEgoUpgrade, &vantel::EgoUpgradeData::egoId));
}

void CompanionRules::UpdateCarriageData(const std::vector<vantel::CarriageDto>& carriages,
                                        const std::optional<vantel::CarriageDto>& equipped) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    equippedCarriage = equipped;
    // The null pointer needs a type, as the template takes its DemonRow from it and cannot do so
    // from a bare nullptr. Which row type it names makes no difference, since no row is read.
    const vantel::Table<vantel::DemonWingData>* noDemonTrack = nullptr;
    equipCarriageUpgrade = FillCompanionStats(
        state.StatsOf(StatSource::CARRIAGE), carriages, equipped, &vantel::CarriageDto::carriageId,
        shared.carriageUpgradeData, &vantel::CarriageUpgradeData::carriageId, noDemonTrack, std::nullopt);
}

// Looks give holding effects only: nothing here depends on which one is worn. A look whose id has
// no upgrade rows adds nothing.
void CompanionRules::UpdateSpecialAppearanceData(
    const std::vector<vantel::SpecialAppearanceDto>& specialAppearances) {
    StatMap& stats = state.StatsOf(StatSource::SPECIAL_APPEARANCE);
    stats.Clear();
    for (const vantel::SpecialAppearanceDto& look : specialAppearances) {
        if (const auto* row = RowAtLevel(SharedData().specialAppearanceUpgradeData,
                                         &vantel::SpecialAppearanceUpgradeData::appearanceId,
                                         look.specialAppearanceId, look.level)) {
            AddEffects(stats, row->holdingEffecttTypes, row->holdingEffecttValues);
        }
    }
}

// Unlike souls, wings and egos, a beast demon gives stats only while equipped. Its awakened
// abilities and the enrolled collections add to the same source.
void CompanionRules::UpdateBeastDemonData(
    const std::optional<vantel::BeastDemonDto>& equipped,
    const std::optional<std::vector<vantel::BeastDemonawCollectionDto>>& collection) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    StatMap& stats = state.StatsOf(StatSource::BEAST_DEMON);
    stats.Clear();
    equippedBeastDemon = equipped;
    // Reset first, so that no row of a former beast demon stays behind when none is equipped now.
    equipBeastDemonUpgrade = nullptr;
    if (equipped) {
        equipBeastDemonUpgrade =
            RowAtLevel(shared.beastDemonUpgradeData, &vantel::BeastDemonUpgradeData::beastDemonId,
                       equipped->beastDemonId, equipped->starGrade);
        if (equipBeastDemonUpgrade) {
            AddEffects(stats, equipBeastDemonUpgrade->equipEffecttTypes,
                       equipBeastDemonUpgrade->equipEffecttValues);
        }
        // The abilities count even when the tables have no upgrade row for the beast demon, since
        // they come from the server's record.
        for (const vantel::BeastDemonawAkeningAbilitySlotDto& slot : equipped->awakeningAbilitySlot) {
            const std::optional<vantel::BeastDemonawAkeningAbilityDto>& ability = slot.equippedAbility;
            // A slot can be empty, and a value of 0 or below is not added, so an ability cannot
            // lower a stat.
            if (!ability || ability->effectValue <= 0) {
                continue;
            }
            // The server rolled the value; the rows only name the stat.
            if (const auto stat = AwakenedStat(*ability)) {
                stats.Add(*stat, ability->effectValue);
            }
        }
    }
    if (!collection || collection->empty()) {
        return;
    }
    beastDemonCollections = *collection;
    for (const vantel::BeastDemonawCollectionDto& entry : beastDemonCollections) {
        // A collection the tables do not know adds nothing, rather than failing the whole list.
        if (entry.isEnrolled && entry.collectionId >= 0 &&
            entry.collectionId < static_cast<int>(shared.beastDemonCollectionData.size())) {
            // The collection id is itself the index of the row, hence the range test above in
            // place of a search.
            const vantel::BeastDemonCollectionData& row = shared.beastDemonCollectionData[entry.collectionId];
            AddEffects(stats, row.effectTypes, row.effectValues);
        }
    }
}

namespace {

/// The list and demon records of one companion in a view, as `Record`s; absent when the view lacks the list.
template <class List, class Demon>
std::optional<std::pair<List, std::optional<Demon>>> ViewOf(const JsonObject& view, const char* listKey,
                                                            const char* demonKey) {
    // The list decides whether there is a result; the second record is optional within it. A key
    // that holds something other than an object counts as absent, and a null `demonKey` means that
    // there is no second record to look for.
    const JsonValue* list = view.Find(listKey);
    if (!list || !list->IsObject()) {
        return std::nullopt;
    }
    const JsonValue* demon = demonKey ? view.Find(demonKey) : nullptr;
    std::optional<Demon> demonRecord;
    if (demon && demon->IsObject()) {
        demonRecord = demon->As<Demon>();
    }
    return std::pair{list->As<List>(), demonRecord};
}

/// As the models hand it: a demon track that was never sent is at grade 0, level 0.
template <class Dto>
Dto GrowthIn(const std::optional<Dto>& demon) {
    // The result still goes through DemonRowOf: it adds the effects of grade 0 rows if the table
    // has them, which an absent record would not do.
    return Dto(demon ? demon->grade : 0, demon ? demon->level : 0);
}

}  // namespace

// Each part stands alone: one that the view lacks is skipped, and leaves that companion's stats,
// equipment and look as they were instead of clearing them.
void CompanionRules::UpdateFromOpponentView(const JsonObject& view) {
    if (const auto soul =
            ViewOf<vantel::ResponseGetSoulList, vantel::ResponseGetDemonDeal>(view, "soul", "demonDeal")) {
        const auto& [list, demon] = *soul;
        UpdateSoulData(list.souls, list.equippedSoul, GrowthIn(demon ? demon->demonDeal : std::nullopt));
        // Runs even when the view names no look, so that a former one is cleared. A look that
        // follows the equipment is resolved against the row that UpdateSoulData has just set.
        UpdateLookSoulData(list.equippedLookSoul);
    }
    if (const auto wing =
            ViewOf<vantel::ResponseGetWingList, vantel::ResponseGetDemonWing>(view, "wing", "demonWing")) {
        const auto& [list, demon] = *wing;
        UpdateWingData(list.wings, list.equippedWing, GrowthIn(demon ? demon->demonWing : std::nullopt));
        UpdateLookWingData(list.equippedLookWing);
    }
    if (const auto ego =
            ViewOf<vantel::ResponseGetEgoList, vantel::ResponseGetDemonEgo>(view, "ego", "demonEgo")) {
        const auto& [list, demon] = *ego;
        UpdateEgoData(list.egos, list.equippedEgo, GrowthIn(demon ? demon->demonEgo : std::nullopt));
        UpdateLookEgoData(list.equippedLookEgo);
    }
    // Carriages have no second record, so the key is null and ResponseBase merely fills the place
    // of the type.
    if (const auto carriage =
            ViewOf<vantel::ResponseGetCarriageList, vantel::ResponseBase>(view, "carriage", nullptr)) {
        UpdateCarriageData(carriage->first.carriages, carriage->first.equippedCarriage);
    }
    // The second record is the collection here, not a demon track.
    if (const auto beastDemon =
            ViewOf<vantel::ResponseGetBeastDemonList, vantel::ResponseGetBeastDemonCollectionList>(
                view, "beastDemon", "beastDemonCollection")) {
        const auto& [list, collection] = *beastDemon;
        UpdateBeastDemonData(list.equippedBeastDemon,
                             collection ? std::optional(collection->collection) : std::nullopt);
    }
    if (const JsonValue* looks = view.Find("specialAppearance"); looks && looks->IsObject()) {
        UpdateSpecialAppearanceData(looks->As<vantel::ResponseGetSpecialAppearanceList>().specialAppearances);
    }
}

namespace {

/// The shown look's row; the tables are read only when a look is shown, so that a fighter without
/// companions needs none of the server's tables.
template <class Row, class RowsOf>
const Row* ShownRow(RowsOf rowsOf, const std::optional<int>& shownId) {
    return shownId ? rowsOf().Find(&Row::id, *shownId) : nullptr;
}

}  // namespace

const vantel::SoulData* CompanionRules::EquipLookSoulCache() const {
    // The lambda has to return a reference: with a plain `auto` the table would be copied, and the
    // pointer to the found row would outlive the copy.
    return ShownRow<vantel::SoulData>([]() -> auto& { return SharedData().soulData; }, soulLook.shownId);
}

const vantel::WingData* CompanionRules::EquipLookWingCache() const {
    return ShownRow<vantel::WingData>([]() -> auto& { return SharedData().wingData; }, wingLook.shownId);
}

const vantel::EgoData* CompanionRules::EquipLookEgoCache() const {
    return ShownRow<vantel::EgoData>([]() -> auto& { return SharedData().egoData; }, egoLook.shownId);
}

void CompanionRules::UpdateLookSoulData(const std::optional<vantel::SoulDto>& look) {
    soulLook = {};
    if (look) {
        UpdateLookSoulData(look->soulId);
    }
}

// Resolves against the soul equipped now. If that changes later, UpdateSoulData brings a following
// slot up to date through FollowEquipped, so the two updates may come in either order.
void CompanionRules::UpdateLookSoulData(int lookId) {
    SetLook(soulLook, SharedData().soulData, lookId,
            EquippedIdOf(equipSoulUpgrade, &vantel::SoulUpgradeData::soulId));
}

void CompanionRules::UpdateLookWingData(const std::optional<vantel::WingDto>& look) {
    wingLook = {};
    if (look) {
        UpdateLookWingData(look->wingId);
    }
}

void CompanionRules::UpdateLookWingData(int lookId) {
    SetLook(wingLook, SharedData().wingData, lookId,
            EquippedIdOf(equipWingUpgrade, &vantel::WingUpgradeData::wingId));
}

// Emptying the slot first means that an absent look leaves nothing of the former one, neither its
// id nor what it showed.
void CompanionRules::UpdateLookEgoData(const std::optional<vantel::EgoDto>& look) {
    egoLook = {};
    if (look) {
        UpdateLookEgoData(look->egoId);
    }
}

void CompanionRules::UpdateLookEgoData(int lookId) {
    SetLook(egoLook, SharedData().egoData, lookId,
            EquippedIdOf(equipEgoUpgrade, &vantel::EgoUpgradeData::egoId));
}

// True only when the id is newly listed. A duplicate causes no save and, through the callers, no
// notice, until RemoveNew has taken the id off the list.
bool CompanionRules::AddNew(std::vector<int>& list, LocalSaveDataType type, int id) {
    if (std::ranges::find(list, id) != list.end()) {
        return false;
    }
    list.push_back(id);
    services.Save(type);
    return true;
}

void CompanionRules::RemoveNew(std::vector<int>& list, LocalSaveDataType type, int id) {
    // std::erase answers how many were removed, so an id that was not listed causes no save.
    if (std::erase(list, id) > 0) {
        services.Save(type);
    }
}

// The two notices are independent. The grade alone decides on the chat message, so grade 3 sends
// none and grade 4 does, while `isNewEvent` alone decides whether the acquisition is opened.
void CompanionRules::Announce(MailType kind, int id, int grade, bool isNewEvent) {
    auto& companions = services.Of<CompanionServices>();
    if (grade > ANNOUNCED_ABOVE_GRADE) {
        // A kind that is neither soul nor wing becomes EGO, so another kind would need its own
        // branch before it could be passed in.
        const SummonItemType summonType = kind == MailType::Soul   ? SummonItemType::SOUL
                                          : kind == MailType::Wing ? SummonItemType::WING
                                                                   : SummonItemType::EGO;
        companions.SendDemonPowerSystemMessage(summonType, id);
    }
    if (isNewEvent) {
        companions.OpenItemAcquisition(kind, id);
    }
}

// An id that the tables lack, as from a server ahead of them, is kept as new but told to no one.
void CompanionRules::AddNewSoulList(int id, bool isNewEvent) {
    if (AddNew(records.newSoulList, LocalSaveDataType::NEW_SOUL, id)) {
        if (const auto* row = SharedData().soulData.Find(&vantel::SoulData::id, id)) {
            Announce(MailType::Soul, id, row->grade, isNewEvent);
        }
    }
}

void CompanionRules::AddNewWingList(int id, bool isNewEvent) {
    if (AddNew(records.newWingList, LocalSaveDataType::NEW_WING, id)) {
        if (const auto* row = SharedData().wingData.Find(&vantel::WingData::id, id)) {
            Announce(MailType::Wing, id, row->grade, isNewEvent);
        }
    }
}

void CompanionRules::AddNewEgoList(int id, bool isNewEvent) {
    if (AddNew(records.newEgoList, LocalSaveDataType::NEW_EGO, id)) {
        if (const auto* row = SharedData().egoData.Find(&vantel::EgoData::id, id)) {
            Announce(MailType::Ego, id, row->grade, isNewEvent);
        }
    }
}

void CompanionRules::AddNewCarriageList(int id, bool isNewEvent) {
    // Unlike souls, wings and egos, a carriage that the tables lack is not stored at all.
    if (!HasRow(SharedData().carriageData, id)) {
        return;
    }
    // AddNew stands first so that the id is stored even when `isNewEvent` is false; swapped, `&&`
    // would skip it.
    if (AddNew(records.newCarriageList, LocalSaveDataType::NEW_CARRIAGE, id) && isNewEvent) {
        services.Of<CompanionServices>().OpenItemAcquisition(MailType::Carriage, id);
    }
}

void CompanionRules::AddNewBeastDemonList(int id, bool isNewEvent) {
    if (!HasRow(SharedData().beastDemonData, id)) {
        return;
    }
    if (AddNew(records.newBeastDemonList, LocalSaveDataType::NEW_BEAST_DEMON, id) && isNewEvent) {
        services.Of<CompanionServices>().OpenItemAcquisition(MailType::BeastDemon, id);
    }
}

// Appearances are only listed: there is no table test and no notice, whatever the flag says.
void CompanionRules::AddNewAppearanceList(int id, bool /*isNewEvent*/) {
    AddNew(records.newAppearanceList, LocalSaveDataType::NEW_APPEARANCE, id);
}

void CompanionRules::AddNewOrbList(int id) {
    AddNew(records.newOrbList, LocalSaveDataType::NEW_ORB, id);
}

void CompanionRules::RemoveNewSoulList(int id) {
    RemoveNew(records.newSoulList, LocalSaveDataType::NEW_SOUL, id);
}

void CompanionRules::RemoveNewWingList(int id) {
    RemoveNew(records.newWingList, LocalSaveDataType::NEW_WING, id);
}

void CompanionRules::RemoveNewEgoList(int id) {
    RemoveNew(records.newEgoList, LocalSaveDataType::NEW_EGO, id);
}

void CompanionRules::RemoveNewCarriageList(int id) {
    RemoveNew(records.newCarriageList, LocalSaveDataType::NEW_CARRIAGE, id);
}

void CompanionRules::RemoveNewBeastDemonList(int id) {
    RemoveNew(records.newBeastDemonList, LocalSaveDataType::NEW_BEAST_DEMON, id);
}

void CompanionRules::RemoveNewAppearanceList(int id) {
    RemoveNew(records.newAppearanceList, LocalSaveDataType::NEW_APPEARANCE, id);
}

void CompanionRules::RemoveNewOrbList(int id) {
    RemoveNew(records.newOrbList, LocalSaveDataType::NEW_ORB, id);
}

// A reference to the list in the records, not a copy. AddNew and RemoveNew change that list in
// place, so calling them while looping over it would invalidate the loop's iterators.
const std::vector<int>& CompanionRules::NewSoulList() const {
    return records.newSoulList;
}

const std::vector<int>& CompanionRules::NewWingList() const {
    return records.newWingList;
}

const std::vector<int>& CompanionRules::NewEgoList() const {
    return records.newEgoList;
}

const std::vector<int>& CompanionRules::NewCarriageList() const {
    return records.newCarriageList;
}

const std::vector<int>& CompanionRules::NewBeastDemonList() const {
    return records.newBeastDemonList;
}

const std::vector<int>& CompanionRules::NewAppearanceList() const {
    return records.newAppearanceList;
}

const std::vector<int>& CompanionRules::NewOrbList() const {
    return records.newOrbList;
}

bool CompanionRules::IsBeastDemonReplaceReddot() const {
    return records.userEtcInfo.IsBeastDemonReplaceReddot;
}

// Asks for a save on each call, even when the value is unchanged.
void CompanionRules::SetIsBeastDemonReplaceReddot(bool isOn) {
    records.userEtcInfo.IsBeastDemonReplaceReddot = isOn;
    services.Save(LocalSaveDataType::ETC);
}

// The new lists and the red dot need no refresh either, as they are read through `records` at each
// call and not copied here.
void CompanionRules::OnRecordsReplaced() {
    // The server's records stay: a new save does not change what the server holds.
}

}  // namespace ember
