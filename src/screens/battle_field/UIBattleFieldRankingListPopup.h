#pragma once

#include <string>

#include "screens/battle_field/FieldRankingListPopup.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

namespace ember {

/// The server's own field: names stand as they are, every sheet is on the player's server, and a refused
/// load says so.
struct BattleFieldRankingSource {
    using Ranking = vantel::BattleFieldRankingDto;
    using Entry = vantel::BattleFieldRankingData;
    using Response = vantel::ResponseGetBattleFieldRank;
    static constexpr bool SAYS_REFUSAL = true;

    static int MonsterId();
    static bool IsMonsterBoss();
    static Task<Response> Players(int monsterId);
    static Task<Response> ShockTroops(int monsterId);
    static Task<Ranking> Members(int monsterId, int shockTroopId);
    static std::string EntryName(const Entry& entry, bool ranksTroops);
    static int EntryServer(const Entry& entry);
    static std::string OwnRowName(const std::string& name);
};

/// The ranking of the battle field monster whose detail is open: see `FieldRankingListPopup`.
class UIBattleFieldRankingListPopup : public FieldRankingListPopup<BattleFieldRankingSource> {};

}  // namespace ember
