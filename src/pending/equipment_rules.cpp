#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"

namespace ember {

EquipmentRules& PlayerState::Equipment() {
    return Rule<EquipmentRules>();
}

UserEquipmentInfo* EquipmentRules::AddEquipment(int64_t itemId, int upgrade, LogSourceType, bool) {
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    services.Save(LocalSaveDataType::ITEM);
    return &records.equipmentMap.Add(dbKey, UserEquipmentInfo(dbKey, itemId, upgrade, 0));
}

void EquipmentRules::UpdateEquipmentTotalStat() {}

CollectionRules& PlayerState::Collection() {
    return Rule<CollectionRules>();
}

void CollectionRules::UpdateCollectionStat() {}

ShowcaseRules& PlayerState::Showcase() {
    return Rule<ShowcaseRules>();
}

void ShowcaseRules::UpdateShowcaseStatValue() {}

SpecialEquipmentRules& PlayerState::SpecialEquipment() {
    return Rule<SpecialEquipmentRules>();
}

void SpecialEquipmentRules::UpdateSpecialEquipmentStat() {}

}  // namespace ember
