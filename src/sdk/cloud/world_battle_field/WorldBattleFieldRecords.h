#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {
class Fields;
}

// What the server answers about the rankings of the world battle field, where players of every server of a
// group fight the same monsters. Ranks count from 0.

namespace ember::vantel {

/// One entry of a world battle field ranking: a character, or in a boss's ranking a shock troop (its id in
/// `characterId`), with the server that it plays on.
struct WorldBattleFieldRankingData {
    int characterId = 0;
    int score = 0;
    int appearanceType = 0;
    int rank = 0;
    std::string nickname;
    int shockTroopId = 0;  // below 0: none
    std::string shockTroopName;
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;
    std::vector<GuildMarkUnitDto> guildMarks;
    int languageDivisionServerId = 0;

    WorldBattleFieldRankingData() = default;
    /// The live entry of the player, or of the player's troop, during a fight.
    WorldBattleFieldRankingData(int score, int rank, int characterId, std::string nickname);

    void Describe(Fields& f);
};

/// A world battle field monster's ranking, first place first.
struct WorldBattleFieldRankingDto : ResponseBase {
    int worldBattlefieldId = 0;
    std::vector<WorldBattleFieldRankingData> rankings;
    std::optional<WorldBattleFieldRankingData> myRanking;  // a score of 0 or less: not ranked

    void Describe(Fields& f);
};

}  // namespace ember::vantel
