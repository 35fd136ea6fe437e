#pragma once

#include <string>

#include "screens/battle_field/FieldRankingListPopup.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember {

/// The group's field: characters of every server of the group, so each name carries its server and a
/// character's sheet opens on its own server. A refusal keeps the loading look; the back key still closes
/// the popup.
struct WorldBattleFieldRankingSource {
    using Ranking = vantel::WorldBattleFieldRankingDto;
    using Entry = vantel::WorldBattleFieldRankingData;
    using Response = vantel::ResponseGetWorldBattleFieldRank;
    static constexpr bool SAYS_REFUSAL = false;

    static int MonsterId();
    static bool IsMonsterBoss();
    static Task<Response> Players(int monsterId);
    static Task<Response> ShockTroops(int monsterId);
    static Task<Ranking> Members(int monsterId, int shockTroopId);
    static std::string EntryName(const Entry& entry, bool ranksTroops);
    static int EntryServer(const Entry& entry);
    static std::string OwnRowName(const std::string& name);
};

/// The ranking of the world battle field monster whose detail is open: see `FieldRankingListPopup`.
class UIWorldBattleFieldRankingListPopup : public FieldRankingListPopup<WorldBattleFieldRankingSource> {};

}  // namespace ember
