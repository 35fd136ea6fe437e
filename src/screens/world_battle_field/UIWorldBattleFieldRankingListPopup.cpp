/*
 * Supplies the shared ranking popup with the world battle field's data by specializing the members
 * of its source. The monster comes from the open detail panel or, failing that, from the model's
 * current one, and the requests for players, shock troops and troop members go to the model by
 * monster id. Listed names take the label of their entry's server, the player's own row that of
 * the player's server. The explicit instantiation at the end builds the popup from these
 * specializations.
 */
#include "screens/world_battle_field/UIWorldBattleFieldRankingListPopup.h"

#include "core/texts/NumberTexts.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/FieldRankingListPopupImpl.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"

namespace ember {
namespace {

using Player::WorldBattleField;

/// The name after its server's label, as every name of the group's rankings reads.
std::string Tagged(const std::string& name, int serverId) {
    return KvUtill::GetNicknameWithServerId(name, serverId);
}

/// The monster whose detail opened the list. During a fight that detail may show another monster than the
/// one fought, which stays the current one.
const Player::BattleField::BattleFieldMonsterCache* ListedMonster() {
    const Ref<UIWorldBattleFieldMonsterDetailPanel> detail =
        UIManagedPanel::Get<UIWorldBattleFieldMonsterDetailPanel>();
    // The panel may be absent, or present with no monster yet, so both are tested. The returned
    // pointer is borrowed and may be null: the callers below read it at once and do not keep it.
    if (detail && detail->Cache()) {
        return detail->Cache().get();
    }
    return WorldBattleField::CurrentMonsterCache->get();
}

}  // namespace

template <>
int WorldBattleFieldRankingSource::MonsterId() {
    const Player::BattleField::BattleFieldMonsterCache* monster = ListedMonster();
    // With neither an open detail nor a current monster, the id is 0 and the boss test below is
    // false.
    return monster ? monster->Id() : 0;
}

template <>
bool WorldBattleFieldRankingSource::IsMonsterBoss() {
    const Player::BattleField::BattleFieldMonsterCache* monster = ListedMonster();
    return monster && monster->IsBoss();
}

template <>
Task<WorldBattleFieldRankingSource::Response> WorldBattleFieldRankingSource::Players(int monsterId) {
    return WorldBattleField::AsyncGetWorldBattleFieldRank({monsterId});
}

template <>
Task<WorldBattleFieldRankingSource::Response> WorldBattleFieldRankingSource::ShockTroops(int monsterId) {
    return WorldBattleField::AsyncGetWorldBattleFieldShockTroopRank({monsterId});
}

template <>
Task<WorldBattleFieldRankingSource::Ranking> WorldBattleFieldRankingSource::Members(int monsterId,
                                                                                    int shockTroopId) {
    return WorldBattleField::AsyncGetWorldBattleFieldShockTroopMemberRank(monsterId, shockTroopId);
}

template <>
std::string WorldBattleFieldRankingSource::EntryName(const Entry& entry, bool ranksTroops) {
    // Troop and player rows differ only in the name they show; the server label comes from the
    // same field.
    return Tagged(ranksTroops ? entry.shockTroopName : entry.nickname, entry.languageDivisionServerId);
}

template <>
int WorldBattleFieldRankingSource::EntryServer(const Entry& entry) {
    return entry.languageDivisionServerId;
}

template <>
std::string WorldBattleFieldRankingSource::OwnRowName(const std::string& name) {
    return Tagged(name, field_ranking_list::OwnServer());
}

// This has to stay below the specializations: C++ requires each to be declared before a use that
// would instantiate the general version.
template class FieldRankingListPopup<WorldBattleFieldRankingSource>;
REGISTER_COMPONENT(UIWorldBattleFieldRankingListPopup);

}  // namespace ember
