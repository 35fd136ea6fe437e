/*
 * Connects the shared record list popup to the world battle field's model, which both requests the
 * records and holds the list that the rows are read from. Choosing a record opens the monster
 * detail panel in record mode.
 */
#include "screens/world_battle_field/UIWorldBattleFieldRecordListPopup.h"

#include "screens/battle_field/FieldRecordListPopupImpl.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"

namespace ember {

using Player::WorldBattleField;

namespace {

constexpr bool RECORD_MODE = true;

}  // namespace

template <>
Task<WorldBattleFieldRecordSource::Response> WorldBattleFieldRecordSource::Load() {
    return WorldBattleField::AsyncGetWorldBattleFieldRecord();
}

template <>
const WorldBattleFieldRecordSource::MonsterList& WorldBattleFieldRecordSource::Records() {
    return WorldBattleField::ListBattleFieldRecordMonsters.Get();
}

template <>
void WorldBattleFieldRecordSource::OpenDetail(MonsterList::value_type cache) {
    // The cache arrives by value and is moved on, so this function must not read it after the
    // call.
    UIWorldBattleFieldMonsterDetailPanel::Open(std::move(cache), RECORD_MODE);
}

template <>
bool WorldBattleFieldRecordSource::IsFighting() {
    return *WorldBattleField::IsWorldBattleField;
}

// Placed after the specializations, which have to be declared before the popup is instantiated.
template class FieldRecordListPopup<WorldBattleFieldRecordSource>;
REGISTER_COMPONENT(UIWorldBattleFieldRecordListPopup);

}  // namespace ember
