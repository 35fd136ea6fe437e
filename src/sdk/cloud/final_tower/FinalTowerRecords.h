#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"

namespace ember {
class Fields;
}

// The final tower's global ranking of the highest floor cleared. Ranks count from 0.

namespace ember::vantel {

/// One place on the board.
struct FinalTowerRankingDto {
    int rank = 0;
    int floor = 0;
    int characterId = 0;
    std::string nickName;
    int appearanceType = 0;
    int languageDivisionServerId = 0;
    bool isBot = false;

    void Describe(Fields& f);
};

/// A slice of the board and the player's own place; the save of a floor answers the same.
struct ResponseFinalTowerRank : ResponseSuccessCodeBase {
    FinalTowerRankingDto myRanking;
    std::vector<FinalTowerRankingDto> ranking;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
