/*
 * Connects the record list popup to `BattleField` by specialising the members of
 * `BattleFieldRecordSource`: the load, the list it is read from, the detail of a chosen monster
 * and whether a fight is on. They must precede the explicit instantiation below.
 */
#include "screens/battle_field/UIBattleFieldRecordListPopup.h"

#include "screens/battle_field/FieldRecordListPopupImpl.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"

namespace ember {

using Player::BattleField;

namespace {

constexpr bool RECORD_MODE = true;

}  // namespace

template <>
Task<BattleFieldRecordSource::Response> BattleFieldRecordSource::Load() {
    return BattleField::AsyncGetBattleFieldRecord();
}

template <>
const BattleFieldRecordSource::MonsterList& BattleFieldRecordSource::Records() {
    return BattleField::ListBattleFieldRecordMonsters.Get();
}

template <>
void BattleFieldRecordSource::OpenDetail(MonsterList::value_type cache) {
    // The flag opens the detail panel in its record mode; the cache is handed over, not used here
    // again.
    UIBattleFieldMonsterDetailPanel::Open(std::move(cache), RECORD_MODE);
}

template <>
bool BattleFieldRecordSource::IsFighting() {
    return *BattleField::IsBattleField;
}

template class FieldRecordListPopup<BattleFieldRecordSource>;
REGISTER_COMPONENT(UIBattleFieldRecordListPopup);

}  // namespace ember
