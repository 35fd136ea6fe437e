#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {
class Fields;
}

// What the server answers about the world battle field, where the players of every server of a season's group
// fight the same monsters. Its monsters, day and flags read as the battle field's; the season names the
// group. Times are UTC texts in ISO 8601 form. Ranks count from 0.

namespace ember::vantel {

/// The season of the world battle field and the group of servers that plays it.
struct WorldBattleFieldSeasonStatusDto {
    int seasonId = 0;
    std::string startTime;  // empty: now
    std::string endTime;    // empty: now
    int groupId = -1;
    std::vector<int> groupServers;

    void Describe(Fields& f);
};

/// The day's allowance of fights and what is left of it.
struct WorldBattleFieldStatusDto : BattleFieldStatusDto {};

/// The answer of the season status, of a fight's start and of its finish, whose scores the result shows.
struct ResponseGetWorldBattleFieldStatus : ResponseBase {
    double updatedScore = 0;
    double originalScore = 0;
    double addedScore = 0;
    std::optional<WorldBattleFieldSeasonStatusDto> seasonStatus;
    std::optional<WorldBattleFieldStatusDto> userStatus;
    bool canReceiveReward = false;

    void Describe(Fields& f);
};

/// A monster of a world region until its disappear time.
struct WorldBattleFieldMonsterDto : BattleFieldMonsterDto {
    int groupId = 0;

    void Describe(Fields& f);
};

struct ResponseGetWorldBattleFieldRegionDetail : ResponseBase {
    std::vector<WorldBattleFieldMonsterDto> worldBattlefields;

    void Describe(Fields& f);
};

struct ResponseGetWorldBattleFieldMonsterDetail : ResponseGetBattleFieldMonsterDetail {};

struct WorldBattleFieldRegionDto : ResponseBase {
    int region = 0;
    std::vector<WorldBattleFieldMonsterDto> worldBattlefields;

    void Describe(Fields& f);
};

struct ResponseGetWorldBattleFieldAllDetail : ResponseBase {
    std::vector<WorldBattleFieldRegionDto> regions;

    void Describe(Fields& f);
};

/// One of the player's past fights.
struct WorldBattleFieldRecordDto : ResponseBase {
    int battlefieldId = 0;
    int score = 0;
    std::string createdTime;
    int rank = -1;  // below 0: not ranked
    WorldBattleFieldMonsterDto worldBattlefield;

    void Describe(Fields& f);
};

struct ResponseGetWorldBattleFieldRecord : ResponseBase {
    std::vector<WorldBattleFieldRecordDto> records;

    void Describe(Fields& f);
};

/// The season reward: the ids of the mail bundles that it granted.
struct ResponseWorldBattleFieldRewardReceive : ResponseBase {
    std::vector<int> rewardedMailBundleIds;

    void Describe(Fields& f);
};

/// One entry of a world battle field ranking: a character, a shock troop or a server, with the server that it
/// plays on.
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

/// One ranking, first place first: a monster's, or the whole answer of a member or season ranking.
struct WorldBattleFieldRankingDto : ResponseBase {
    int worldBattlefieldId = 0;
    std::optional<WorldBattleFieldMonsterDto> monster;
    std::vector<WorldBattleFieldRankingData> rankings;
    std::optional<WorldBattleFieldRankingData> myRanking;  // a score of 0 or less: not ranked

    void Describe(Fields& f);
};

/// The rankings of the monsters asked for, each naming its monster.
struct ResponseGetWorldBattleFieldRank : ResponseBase {
    std::vector<WorldBattleFieldRankingDto> details;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
