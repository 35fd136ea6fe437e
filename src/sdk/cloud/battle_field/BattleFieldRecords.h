#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/covenant/CovenantRecords.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"

namespace ember {
class Fields;
}

// What the server answers about the battle field: monsters that stay a while in four regions, fought within a
// day's entries and seconds for a ranking of each monster, and the regions' flags, which shock troops hold.
// Times are UTC texts in ISO 8601 form. Ranks count from 0.

namespace ember::vantel {

/// The day's allowance of fights and what is left of it.
struct BattleFieldStatusDto {
    int dailyMaxPlayableCount = 0;
    int dailyMaxPlayableSeconds = 0;
    int dailyPlayableCount = 0;
    int dailyPlayableSeconds = 0;

    void Describe(Fields& f);
};

/// The answer of the status, of a fight's start and of its finish, whose scores the result shows.
struct ResponseGetBattleFieldStatus : ResponseBase {
    std::optional<BattleFieldStatusDto> userStatus;
    double updatedScore = 0;
    double originalScore = 0;
    double addedScore = 0;
    std::string nextResetTime;

    void Describe(Fields& f);
};

/// A monster on the map until its disappear time.
struct BattleFieldMonsterDto : ResponseBase {
    static constexpr int BOSS_GRADE = 3;

    int id = 0;         // the `battlefieldId` of every call
    int monsterId = 0;  // the position of its `battleFieldMonsterData` row
    int region = 0;
    int attbute = 0;
    int grade = 0;
    int level = 0;
    int position = 0;  // its slot on the region's map; a boss, or a negative one, stands at the boss place
    bool hasAttacked = false;
    std::string disappearedTime;
    int disappearedTimeStyle = 0;
    int rewardGroupId = 0;
    std::string nextCanTryTime;  // empty: now

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldRegionDetail : ResponseBase {
    std::vector<BattleFieldMonsterDto> battlefields;

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldMonsterDetail : ResponseBase {
    BattleFieldMonsterDto battlefield;

    void Describe(Fields& f);
};

struct BattleFieldRegionDto : ResponseBase {
    int region = 0;
    std::vector<BattleFieldMonsterDto> battlefields;

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldAllDetail : ResponseBase {
    std::vector<BattleFieldRegionDto> regions;

    void Describe(Fields& f);
};

/// A player of a monster's or a troop's ranking, or a troop of a boss's.
struct BattleFieldRankingData {
    int characterId = 0;
    int score = 0;
    int appearanceType = 0;
    int rank = 0;
    std::string nickname;
    int shockTroopId = 0;  // below 0: none
    std::string shockTroopName;
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;

    BattleFieldRankingData() = default;
    /// The live entry of the player, or of the player's troop, during a fight.
    BattleFieldRankingData(int score, int rank, int characterId, std::string nickname);

    void Describe(Fields& f);
};

/// One monster's ranking; also the whole answer of a troop's member ranking.
struct BattleFieldRankingDto : ResponseBase {
    int battlefieldId = 0;
    std::optional<BattleFieldMonsterDto> monster;
    std::vector<BattleFieldRankingData> rankings;
    std::optional<BattleFieldRankingData> myRanking;  // a score of 0 or less: not ranked

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldRank : ResponseBase {
    std::vector<BattleFieldRankingDto> details;

    void Describe(Fields& f);
};

/// One of the player's past fights.
struct BattleFieldRecordDto : ResponseBase {
    int battlefieldId = 0;
    int score = 0;
    std::string createdTime;
    int rank = 0;
    BattleFieldMonsterDto battlefield;

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldRecord : ResponseBase {
    std::vector<BattleFieldRecordDto> records;

    void Describe(Fields& f);
};

/// The troop that holds a region's flag.
struct BattleFieldFlagShockTroopDto : ResponseBase {
    int languageDivisionId = 0;
    int shockTroopId = -1;
    std::string shockTroopName;
    std::optional<std::vector<ShockTroopMarkUnitDto>>
        shockTroopMarks;  // present exactly when a troop holds it

    void Describe(Fields& f);
};

struct BattleFieldFlagStatus : ResponseBase {
    int region = 0;
    std::optional<BattleFieldFlagShockTroopDto> shockTroopInfo;

    void Describe(Fields& f);
};

/// An attacker of a flag: the player's own state, or the one fighting a defender.
struct BattleFieldFlagAttackerStatusDto : ResponseBase {
    int attackerCharacterId = 0;  // 0: none
    int attackerDebuffCount = 0;
    bool canAttack = false;
    std::string nextAttackPossibleTime;
    std::string nickName;
    int appearanceType = 0;
    int languageDivisionServerId = 0;
    int bestStage = 0;
    std::string debuffDecreaseTime;
    bool isInRest = false;
    std::string restEndTime;

    void Describe(Fields& f);
};

/// A defender of a flag; the player defends one exactly when its own entry has a `birthTime`.
struct BattleFieldFlagDefenderStatusDto : ResponseBase {
    int battlefieldFlagDefenderId = 0;
    int defenderCharacterId = 0;
    bool isWaitRevival = false;
    int activeBattleCount = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = 0;  // percent
    std::string birthTime;
    int defenseOrder = 0;
    std::string nickName;
    int appearanceType = 0;
    int languageDivisionServerId = 0;
    int bestStage = 0;
    std::string debuffDecreaseTime;
    int region = -1;
    bool isInRest = false;
    std::string restEndTime;
    std::optional<BattleFieldFlagAttackerStatusDto> opponent;

    void Describe(Fields& f);
};

struct BattleFieldFlagUserStatusDto : ResponseBase {
    std::optional<BattleFieldFlagDefenderStatusDto> defenderStatus;
    std::optional<BattleFieldFlagAttackerStatusDto> attackerStatus;
    std::string lastIncreasingOrderTime;

    void Describe(Fields& f);
};

struct ResponseGetBattleFieldFlagDetailAll : ResponseBase {
    std::vector<BattleFieldFlagStatus> regionStatus;
    std::optional<BattleFieldFlagUserStatusDto> myStatus;

    void Describe(Fields& f);
};

/// One region's flag, its defenders in defence order and the player's attacker state.
struct ResponseGetBattleFieldFlagDetail : ResponseBase {
    std::optional<BattleFieldFlagShockTroopDto> shockTroopInfo;
    std::vector<BattleFieldFlagDefenderStatusDto> defenderStatus;
    std::optional<BattleFieldFlagAttackerStatusDto> attackerStatus;
    std::string lastIncreasingOrderTime;

    void Describe(Fields& f);
};

/// The answer of a flag fight's start, kept until its finish.
struct BattleFieldFlagBattleStatusDto : ResponseBase {
    int attackerDebuffCount = 0;
    int defenderCharacterId = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = 0;  // percent of the defender's maximum
    std::string recordUuid;

    void Describe(Fields& f);
};

/// One side of a past flag fight.
struct FlagBattleProfileDto {
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickName;
    int appearanceType = 0;
    int debuffCount = 0;
    float hpRatioAtStart = 0;
    float hpRatioAtFinish = 0;

    void Describe(Fields& f);
};

struct FlagBattleRecordDto {
    int region = 0;
    std::string startTime;
    bool isEnd = false;
    std::string endTime;
    bool isAttackerWin = false;
    FlagBattleProfileDto attackerProfile;
    FlagBattleProfileDto defenderProfile;
    bool isLastAttack = false;

    void Describe(Fields& f);
};

struct ResponseGetFlagBattleRecord : ResponseBase {
    std::vector<FlagBattleRecordDto> records;

    void Describe(Fields& f);
};

/// A battle pass that the player holds until its end time.
struct BattlePassProductDto {
    std::string endTime;
    int passType = 0;  // `BattlePassType`

    void Describe(Fields& f);
};

struct ResponseGetBattlePass : ResponseBase {
    std::vector<BattlePassProductDto> passes;
    std::vector<PurchasedProductsUnitDto> purchases;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
