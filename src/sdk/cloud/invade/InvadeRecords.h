#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/demon_town/DemonTownCommonRecords.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"

namespace ember {
class Fields;
}

// What the server answers about invasions of demon towns: the towns to raid, the player's own raids, the
// history, the defence fights and their records.

namespace ember::vantel {

/// The season of the world invasions, across a group of servers.
struct DemonTownInvadeWorldSeasonDto : DemonTownGroupSeasonDto {};

/// A town that can be invaded, with its owner.
struct DemonTownInvadeUserStatusDto : ResponseBase {
    /// Below 0 for an owner without a guild or shock troop.
    static constexpr int NONE = -1;

    int characterId = 0;
    int languageDivisionServer = 0;
    std::string nickname;
    int stage = 0;
    int appearanceType = 0;
    /// Someone is raiding it now: the lists show the thief.
    bool isInInvading = false;
    int guildId = 0;
    std::string guildName;
    int shockTroopId = 0;
    std::string shockTroopName;
    int buildingId = 0;
    /// The level of the owner's production building (id 1).
    int buildingLevel = 0;
    bool isInBarrier = false;
    std::string barrierEndTime;
    std::vector<ProductionCurrencyDto> productionCurrencies;

    void Describe(Fields& f);
};

/// The answer to the target list and to the outcome of finished raids.
struct ResponseGetDemonTownInvadeList : ResponseBase {
    bool isInInvadeCoolDown = false;
    std::string invadeCoolDownEndTime;
    bool isInWorldInvadeCoolDown = false;
    std::string worldInvadeCoolDownEndTime;
    int invadeServerCount = 0;
    int invadeServerLimitCount = 0;
    int invadeWorldCount = 0;
    int invadeWorldLimitCount = 0;
    /// The player's own raids under way.
    std::vector<DemonTownInvadeMyStatusDto> myInvade;
    std::vector<DemonTownInvadeUserStatusDto> invadeStatus;
    /// Towns in all pages.
    int totalCount = 0;
    DemonTownInvadeWorldSeasonDto seasonInfo;

    void Describe(Fields& f);
};

/// One entry of the invasion history. The invasion succeeded when its `defenderCharacterId` is below 0.
struct DemonTownInvadeHistoryDto : ResponseBase {
    DemonTownInvadeMyStatusDto invade;
    DemonTownInvadeProfileDto hostCharacterProfile;
    DemonTownInvadeProfileDto invaderCharacterProfile;
    DemonTownInvadeProfileDto defenderCharacterProfile;

    void Describe(Fields& f);
};

struct ResponseGetDemonTownInvadeHistory : HistoryPageDto<DemonTownInvadeHistoryDto> {};

/// One defence fight, with each side's hit points and debuffs in it.
struct DemonTownInvadeBattleRecordDto : ResponseBase {
    bool isDefenderWin = false;
    DemonTownInvadeProfileDto hostCharacterProfile;
    DemonTownInvadeProfileDto invaderCharacterProfile;
    DemonTownInvadeProfileDto defenderCharacterProfile;
    std::string eventEndTime;

    void Describe(Fields& f);
};

struct ResponseGetDemonTownInvadeBattleRecord : RecordPageDto<DemonTownInvadeBattleRecordDto> {};

/// A raid just started. When the town defends itself, the raider fights its automatic defence at once.
struct DemonTownInvadeBattleStatusDto : ResponseBase {
    std::string invadeUuid;
    bool invadeAutoDefense = false;

    void Describe(Fields& f);
};

/// The defence fight that the server started, or its outcome; the fight reads the start's.
struct DemonTownInvadeDefenseBattleStatusDto : ResponseBase {
    int invaderCharacterId = 0;
    int invaderDebuffCount = 0;
    float invaderHpRatio = 0;  // percent of the invader's maximum
    std::string invadeUuid;
    /// The invader's season pass adds its damage bonus.
    bool isInvaderActivePass = false;

    void Describe(Fields& f);
};

struct DemonTownInvadeAutoDefenseBattleStatusDto : ResponseBase {
    bool isDefenderWin = false;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
