#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/demon_town/DemonTownCommonRecords.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"

namespace ember {
class Fields;
}

// What the server answers about the labyrinth: a season of several servers whose players send souls on
// expeditions to gates, defend the gates of their own server and attack the others'. Times are UTC texts in
// ISO 8601 form; an empty one means now. Hit-point ratios are percents; gate numbers count from 0.

namespace ember::vantel {

/// A labyrinth season and the servers that compete in it.
struct DemonTownLabyrinthSeasonDto : DemonTownGroupSeasonDto {};

struct DemonTownLabyrinthGateDto : ResponseBase {
    int gateId = 0;
    int gateNumber = 0;
    /// The server that holds the gate: its own players defend it.
    int languageDivisionServerId = 0;
    int defenderCount = 0;
    int attackerCount = 0;
    bool isInBarrier = false;
    std::string barrierEndTime;
    int gateExpeditionCount = 0;

    void Describe(Fields& f);
};

/// A character as the labyrinth shows it.
struct DemonTownLabyrinthProfileDto {
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    int appearanceType = 0;
    int bestStage = 0;
    int debuffCount = 0;
    float hpRatioAtStart = 0;
    float hpRatioAtFinish = 0;
    int shockTroopId = 0;
    std::string shockTroopName;
    int guildId = 0;
    std::string guildName;
    /// The owner's bonus on expedition coins, a fraction.
    float coinRewardUpValue = 0;

    void Describe(Fields& f);
};

/// One soul's expedition, or its labyrinth state when it is on none (`expeditionId` negative).
struct DemonTownLabyrinthExpeditionsDto : ResponseBase {
    int characterId = 0;
    int soulId = 0;
    int gateId = 0;
    std::string expeditionStartTime;
    int stamina = 0;  // seconds
    int maxStamina = 0;
    int expeditionLevel = 0;
    int expeditionExp = 0;
    int expeditionMaxExp = 0;
    std::string expeditionUuid;
    int mainExpeditionId = 0;
    int expeditionId = 0;
    int expeditionSlotNumber = 0;
    DemonTownLabyrinthProfileDto ownerProfile;
    int normalStaminaRewardCount = 0;
    /// Earned at full stamina, which pays less.
    int maxStaminaRewardCount = 0;
    std::string maxStaminaStartTime;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthMainExpeditionsDto : DemonTownLabyrinthExpeditionsDto {
    std::vector<DemonTownLabyrinthExpeditionsDto> subExpeditions;

    void Describe(Fields& f);
};

/// What an attacker's and a defender's state both tell: who it is, its rest and when its debuff falls.
struct DemonTownLabyrinthFighterDto : ResponseBase {
    std::string debuffDecreaseTime;
    bool isInRest = false;
    std::string restEndTime;
    std::string nickName;
    int appearanceType = 0;
    int languageDivisionServerId = 0;
    int bestStage = 0;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthAttackerStatusDto : DemonTownLabyrinthFighterDto {
    int attackerCharacterId = 0;
    int attackerDebuffCount = 0;
    bool canAttack = false;
    std::string nextAttackPossibleTime;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthDefenderStatusDto : DemonTownLabyrinthFighterDto {
    int demonTownGateDefenderId = 0;
    int defenderCharacterId = 0;
    bool isWaitRevival = false;
    int activeBattleCount = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = 0;
    std::string birthTime;
    /// Negative while the player defends no gate.
    int gateId = 0;
    /// Its `attackerCharacterId` below 1: nobody faces this defender.
    DemonTownLabyrinthAttackerStatusDto opponent;
    int gateNumber = 0;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthMyStatusDto : ResponseBase {
    DemonTownLabyrinthDefenderStatusDto defenderStatus;
    DemonTownLabyrinthAttackerStatusDto attackerStatus;
    std::string lastIncreasingOrderTime;

    void Describe(Fields& f);
};

/// One entry of the gate history.
struct DemonTownLabyrinthHistoryDto : ResponseBase {
    int gateId = 0;
    int gateNumber = 0;
    int type = 0;
    int fromLanguageDivisionServerId = 0;
    int toLanguageDivisionServerId = 0;
    DemonTownLabyrinthProfileDto lastAttackerProfile;
    std::vector<GuildMarkUnitDto> guildMarks;
    std::string createdTime;

    void Describe(Fields& f);
};

/// The whole labyrinth state of the player.
struct ResponseGetLabyrinthGateAll : ResponseBase {
    DemonTownLabyrinthSeasonDto seasonInfo;
    std::vector<DemonTownLabyrinthMainExpeditionsDto> myExpedition;
    std::vector<DemonTownLabyrinthGateDto> gateStatus;
    DemonTownLabyrinthMyStatusDto myStatus;
    bool canReceiveSeasonReward = false;
    bool canReceiveExpeditionReward = false;
    int maxSubslotCount = 0;
    int openedSubslotCount = 0;
    std::string defenseActionCoolDownEndTime;
    DemonTownLabyrinthHistoryDto lastGateHistory;
    bool canExpeditionAction = false;
    std::string expeditionCoolDownEndTime;
    bool canDefenseAction = false;
    std::string defenseCoolDownEndTime;

    void Describe(Fields& f);
};

struct ResponseGetLabyrinthGateDetail : ResponseBase {
    std::vector<DemonTownLabyrinthMainExpeditionsDto> expeditions;
    DemonTownLabyrinthMyStatusDto myStatus;
    DemonTownLabyrinthGateDto gateStatus;
    bool canDefenseAction = false;
    std::string defenseCoolDownEndTime;

    void Describe(Fields& f);
};

struct ResponseGetLabyrinthGateExpedition : ResponseBase {
    DemonTownLabyrinthMainExpeditionsDto expedition;

    void Describe(Fields& f);
};

struct ResponseGetLabyrinthSoul : ResponseBase {
    std::vector<DemonTownLabyrinthMainExpeditionsDto> souls;
    bool canExpeditionAction = false;
    std::string expeditionCoolDownEndTime;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthExpeditionRewardItemDto {
    int currencyKey = 0;
    int obtainAmount = 0;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthExpeditionRewardExpDto {
    int soulId = 0;
    int obtainAmount = 0;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthExpeditionRewardDto : ResponseBase {
    std::vector<DemonTownLabyrinthExpeditionRewardItemDto> rewardedCurrency;
    std::vector<DemonTownLabyrinthExpeditionRewardExpDto> rewardedSoulExp;

    void Describe(Fields& f);
};

struct ResponseDemonTownLabyrinthRewardReceive : ResponseBase {
    std::vector<int> rewardedMailBundleIds;

    void Describe(Fields& f);
};

/// The defenders of one gate, in their defence order, and the player's state towards it.
struct ResponseGetDemonTownGateBattleDetail : ResponseBase {
    std::vector<DemonTownLabyrinthDefenderStatusDto> defenderStatus;
    DemonTownLabyrinthAttackerStatusDto attackerStatus;
    std::string lastIncreasingOrderTime;
    bool canDefenseAction = false;
    std::string defenseCoolDownEndTime;

    void Describe(Fields& f);
};

/// The gate fight that the server started; the fight reads it.
struct DemonTownGateBattleStatusDto : ResponseBase {
    int attackerDebuffCount = 0;
    /// The defender drawn, whose saved state is the enemy.
    int defenderCharacterId = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = 0;
    std::string recordUuid;

    void Describe(Fields& f);
};

struct ResponseGetDemonTownLabyrinthHistory : HistoryPageDto<DemonTownLabyrinthHistoryDto> {};

struct DemonTownLabyrinthBattleRecordDto : ResponseBase {
    int gateId = 0;
    std::string startTime;
    std::string endTime;
    bool isEnd = false;
    bool isAttackerWin = false;
    DemonTownLabyrinthProfileDto attackerProfile;
    DemonTownLabyrinthProfileDto defenderProfile;

    void Describe(Fields& f);
};

struct ResponseGetDemonTownLabyrinthBattleRecord : RecordPageDto<DemonTownLabyrinthBattleRecordDto> {};

/// One ranked entry; `rank` counts from 0.
struct DemonTownLabyrinthRankinData {
    int characterId = 0;
    int score = 0;
    int appearanceType = 0;
    int rank = 0;
    std::string nickname;
    int shockTroopId = 0;
    std::string shockTroopName;
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;
    std::vector<GuildMarkUnitDto> guildMarks;
    int languageDivisionServerId = 0;

    void Describe(Fields& f);
};

struct DemonTownLabyrinthRankingDto : ResponseBase {
    DemonTownLabyrinthSeasonDto seasonStatus;
    std::vector<DemonTownLabyrinthRankinData> rankings;
    DemonTownLabyrinthRankinData myRanking;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
