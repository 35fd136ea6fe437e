/*
 * Stores newly gained equipment and supplies fixed answers for the other equipment-related rules.
 * PlayerState accessors reach each rule class through Rule, and AddEquipment and GetEquipment then
 * share records.equipmentMap. The remaining updates leave state alone, while the queries return
 * constants, empty containers or no value.
 */
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"

namespace ember {

EquipmentRules& PlayerState::Equipment() {
    return Rule<EquipmentRules>();
}

// Creates one entry per call under a newly drawn key, so adding the same itemId twice gives two
// separate pieces rather than a stack. The log source and the flag are ignored. The returned
// pointer refers to the entry held by the map, which keeps ownership.
UserEquipmentInfo* EquipmentRules::AddEquipment(int64_t itemId, int upgrade, LogSourceType, bool) {
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    services.Save(LocalSaveDataType::ITEM);
    // The key goes in twice, as the map key and inside the entry, and the two must agree for a
    // lookup and the entry's own key to name the same piece.
    return &records.equipmentMap.Add(dbKey, UserEquipmentInfo(dbKey, itemId, upgrade, 0));
}

// Though const, this hands out a mutable pointer into the records. Changing the entry through it
// does not request a save, so the caller has to see to that.
UserEquipmentInfo* EquipmentRules::GetEquipment(int64_t dbKey) const {
    return records.equipmentMap.Find(dbKey);
}

bool EquipmentRules::IsEquippedEquipment(int64_t) const {
    return false;
}

// The empty map means no stat at all, not stats with a value of zero, so code that looks up a
// particular stat must cope with its absence.
OrderedMap<StatType, double> EquipmentRules::GetEquipmentStatValueById(int64_t, int) const {
    return {};
}

void EquipmentRules::UpdateEquipmentTotalStat() {}

CraftingRules& PlayerState::Crafting() {
    return Rule<CraftingRules>();
}

// Callers must test the optional before reading it, since it holds no stat for any pair of ids.
std::optional<StatData> CraftingRules::GetEquipmentCraftingStat(int64_t, int64_t) const {
    return std::nullopt;
}

CollectionRules& PlayerState::Collection() {
    return Rule<CollectionRules>();
}

void CollectionRules::UpdateCollectionStat() {}

ShowcaseRules& PlayerState::Showcase() {
    return Rule<ShowcaseRules>();
}

bool ShowcaseRules::IsEquippedShowcaseByDBKey(int64_t) const {
    return false;
}

void ShowcaseRules::UpdateShowcaseStatValue() {}

SpecialEquipmentRules& PlayerState::SpecialEquipment() {
    return Rule<SpecialEquipmentRules>();
}

void SpecialEquipmentRules::UpdateSpecialEquipmentStat() {}

int EquipmentRules::GetTotalEquipmentCount() const {
    return 0;
}

// The largest int stands for no practical limit: with the total count of 0, a check such as 0 <
// max passes. Adding even 1 to this value overflows int, so compare against it instead of doing
// sums with it.
int EquipmentRules::GetMaxEquipmentCount() const {
    return std::numeric_limits<int>::max();
}

ManufactureRules& PlayerState::Manufacture() {
    return Rule<ManufactureRules>();
}

void ManufactureRules::MakeUpgradeMap() {}

// Refuses every update and never touches the set behind the pointer, so the caller's set stays as
// it was passed in.
bool ShowcaseRules::CanUpdateShowcaseEquipment(int, OrderedSet<int64_t>*) {
    return false;
}

void ShowcaseRules::RemoveEquipmentFromShowcase(int64_t) {}

ExchangeRules& PlayerState::Exchange() {
    return Rule<ExchangeRules>();
}

// The price is zero for all items and counts, so it cannot be used as a divisor.
Decimal ExchangeRules::GetExchangeBasePrice(int64_t, int) const {
    return 0;
}

OrderedSet<StatType> CraftingRules::GetAvailableCraftingStatTypeByItemType(ItemType) {
    return {};
}

}  // namespace ember
