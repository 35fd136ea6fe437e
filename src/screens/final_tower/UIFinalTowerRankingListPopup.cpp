/*
 * Supplies the shared tower ranking popup with the final tower's data: it awaits the ranks from
 * the backend and turns each answer row into the entry the popup uses, with the floor as its
 * value. Other players' names and the player's own go through the same server-tagging helper, so
 * they look alike.
 */
#include "screens/final_tower/UIFinalTowerRankingListPopup.h"

#include "core/texts/NumberTexts.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/account/AccountRules.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

namespace {

TowerRankingEntry EntryOf(const vantel::FinalTowerRankingDto& entry) {
    return {.rank = entry.rank,
            .value = entry.floor,
            .characterId = entry.characterId,
            .name = KvUtill::GetNicknameWithServerId(entry.nickName, entry.languageDivisionServerId),
            .appearanceType = entry.appearanceType,
            .serverId = entry.languageDivisionServerId};
}

}  // namespace

REGISTER_COMPONENT(UIFinalTowerRankingListPopup);

Task<std::optional<TowerRanking>> UIFinalTowerRankingListPopup::LoadRanking() {
    const vantel::FinalTowerConstData& constants = *SharedData().finalTowerConstData;
    // The constants count ranks from 1 while the request counts from 0: ranks 1 to 100 would be
    // asked for as 0 to 99.
    const vantel::ResponseFinalTowerRank answer =
        co_await Player::FinalTower::AsyncFinalTowerRank(constants.minRank - 1, constants.maxRank - 1);
    if (answer.successCode != 0) {
        co_return std::nullopt;
    }
    // The player's own entry is kept apart from the list, so it does not depend on the ranks asked
    // for.
    TowerRanking ranking{.own = EntryOf(answer.myRanking)};
    for (const vantel::FinalTowerRankingDto& entry : answer.ranking) {
        ranking.ranking.push_back(EntryOf(entry));
    }
    co_return ranking;
}

std::string UIFinalTowerRankingListPopup::OwnName() const {
    return KvUtill::GetNicknameWithServerId(UserInfoManager::Instance().Account().GetUserName(),
                                            QXVantelManager::Instance().CharacterServer());
}

}  // namespace ember
