/*
 * Supplies the battle field side of the ranking popup by specialising the members of
 * `BattleFieldRankingSource`. The monster is looked up again at each question about it, from the
 * open detail panel first and from the current fight otherwise. The three loads pass its id, and
 * for members a troop's id too, to `BattleField`, while the remaining members say how an entry is
 * worded. The specialisations have to stand before the explicit instantiation at the end, which
 * would otherwise use the general versions.
 */
#include "screens/battle_field/UIBattleFieldRankingListPopup.h"

#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/FieldRankingListPopupImpl.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"

namespace ember {
namespace {

using Player::BattleField;

/// The monster whose detail opened the list. During a fight that detail may show another monster than the
/// one fought, which stays the current one.
const BattleField::BattleFieldMonsterCache* ListedMonster() {
    const Ref<UIBattleFieldMonsterDetailPanel> detail =
        UIManagedPanel::Get<UIBattleFieldMonsterDetailPanel>();
    // A panel that is there but holds no monster counts as no panel. The pointer returned is
    // borrowed, so callers read from it at once and do not keep it.
    if (detail && detail->Cache()) {
        return detail->Cache().get();
    }
    return BattleField::CurrentMonsterCache->get();
}

}  // namespace

template <>
int BattleFieldRankingSource::MonsterId() {
    const BattleField::BattleFieldMonsterCache* monster = ListedMonster();
    // 0 means that neither the panel nor the fight has a monster.
    return monster ? monster->Id() : 0;
}

template <>
bool BattleFieldRankingSource::IsMonsterBoss() {
    const BattleField::BattleFieldMonsterCache* monster = ListedMonster();
    return monster && monster->IsBoss();
}

template <>
Task<BattleFieldRankingSource::Response> BattleFieldRankingSource::Players(int monsterId) {
    return BattleField::AsyncGetBattleFieldRank({monsterId});
}

template <>
Task<BattleFieldRankingSource::Response> BattleFieldRankingSource::ShockTroops(int monsterId) {
    return BattleField::AsyncGetBattleFieldShockTroopRank({monsterId});
}

template <>
Task<BattleFieldRankingSource::Ranking> BattleFieldRankingSource::Members(int monsterId, int shockTroopId) {
    return BattleField::AsyncGetBattleFieldShockTroopMemberRank(monsterId, shockTroopId);
}

template <>
std::string BattleFieldRankingSource::EntryName(const Entry& entry, bool ranksTroops) {
    // The same entry type serves both rankings, so the flag decides which of its two names is
    // shown.
    return ranksTroops ? entry.shockTroopName : entry.nickname;
}

template <>
int BattleFieldRankingSource::EntryServer(const Entry& /*entry*/) {
    return field_ranking_list::OwnServer();
}

template <>
std::string BattleFieldRankingSource::OwnRowName(const std::string& name) {
    return name;
}

template class FieldRankingListPopup<BattleFieldRankingSource>;
REGISTER_COMPONENT(UIBattleFieldRankingListPopup);

}  // namespace ember
