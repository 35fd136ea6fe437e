#include "screens/battle_field/UIBattleFieldRankingListPopup.h"

#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/FieldRankingListPopupImpl.h"

namespace ember {

using Player::BattleField;

int BattleFieldRankingSource::MonsterId() {
    const std::shared_ptr<BattleField::BattleFieldMonsterCache>& monster = *BattleField::CurrentMonsterCache;
    return monster ? monster->Id() : 0;
}

bool BattleFieldRankingSource::IsMonsterBoss() {
    const std::shared_ptr<BattleField::BattleFieldMonsterCache>& monster = *BattleField::CurrentMonsterCache;
    return monster && monster->IsBoss();
}

Task<BattleFieldRankingSource::Response> BattleFieldRankingSource::Players(int monsterId) {
    return BattleField::AsyncGetBattleFieldRank({monsterId});
}

Task<BattleFieldRankingSource::Response> BattleFieldRankingSource::ShockTroops(int monsterId) {
    return BattleField::AsyncGetBattleFieldShockTroopRank({monsterId});
}

Task<BattleFieldRankingSource::Ranking> BattleFieldRankingSource::Members(int monsterId, int shockTroopId) {
    return BattleField::AsyncGetBattleFieldShockTroopMemberRank(monsterId, shockTroopId);
}

std::string BattleFieldRankingSource::EntryName(const Entry& entry, bool ranksTroops) {
    return ranksTroops ? entry.shockTroopName : entry.nickname;
}

int BattleFieldRankingSource::EntryServer(const Entry& /*entry*/) {
    return field_ranking_list::OwnServer();
}

std::string BattleFieldRankingSource::OwnRowName(const std::string& name) {
    return name;
}

template class FieldRankingListPopup<BattleFieldRankingSource>;
REGISTER_COMPONENT(UIBattleFieldRankingListPopup);

}  // namespace ember
