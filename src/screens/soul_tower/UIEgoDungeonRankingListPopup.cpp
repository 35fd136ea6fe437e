/*
 * Fetches the ego dungeon ranking and turns the server's rows into the entries that the shared
 * ranking popup draws.
 */
#include "screens/soul_tower/UIEgoDungeonRankingListPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/rules/account/AccountRules.h"

namespace ember {

namespace {

TowerRankingEntry EntryOf(const vantel::EgoDungeonRankingData& entry) {
    return {.rank = entry.rank,
            .value = entry.score,
            .characterId = entry.characterId,
            .name = entry.nickName,
            .appearanceType = entry.appearanceType,
            .serverId = entry.languageDivisionServerId};
}

}  // namespace

REGISTER_COMPONENT(UIEgoDungeonRankingListPopup);

Task<std::optional<TowerRanking>> UIEgoDungeonRankingListPopup::LoadRanking() {
    const vantel::EgoDungeonRankingDto answer = co_await Player::Ego::AsyncGetEgoDungeonRanking();
    if (!answer.IsSuccess()) {
        // An empty optional tells a failed request apart from a ranking that loaded but has no
        // rows.
        co_return std::nullopt;
    }
    TowerRanking ranking;
    // A player without a rank has no row of their own in the answer, and `own` is then left at its
    // default.
    if (answer.myRanking) {
        ranking.own = EntryOf(*answer.myRanking);
    }
    for (const vantel::EgoDungeonRankingData& entry : answer.ranking) {
        // Rows are added in the order of the answer; nothing is sorted here.
        ranking.ranking.push_back(EntryOf(entry));
    }
    co_return ranking;
}

std::string UIEgoDungeonRankingListPopup::OwnName() const {
    return UserInfoManager::Instance().Account().GetUserName();
}

}  // namespace ember
