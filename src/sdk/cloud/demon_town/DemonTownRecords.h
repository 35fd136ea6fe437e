#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the player's demon town: its buildings and what they produce, the mine, the
// laboratory and the magic laboratory's golem. The integrated load and another player's load bring the same
// records. Times are UTC texts in ISO 8601 form; an empty one means now.

namespace ember::vantel {

/// A character as the invasion records show it.
struct DemonTownInvadeProfileDto {
    int characterId = 0;
    int languageDivisionServerId = 0;
    /// The server number that the town's screens show.
    int languageDivisionServer = 0;
    std::string nickname;
    int appearanceType = 0;
    int stage = 0;
    int debuffCount = 0;
    float hpRatio = 0;  // percent of the maximum

    void Describe(Fields& f);
};

/// One produced currency of a building, with the invasion under way against it.
struct ProductionCurrencyDto {
    int currencyKey = 0;
    /// Held now; for the player's own town it is the item count.
    int amount = 0;
    int productionType = 0;
    /// The cap, which the game reads for other players' towns only.
    int limitAmount = 0;
    std::string lastChargedTime;
    int leadTime = 0;
    int productionPerLeadTime = 0;
    bool isInInvade = false;
    std::string invadeEndTime;
    std::vector<int> defenderCharacterIds;
    std::string invadeUuid;
    DemonTownInvadeProfileDto invaderCharacterProfile;

    void Describe(Fields& f);
};

/// One invasion. Its envelope's `currencyKey` names the currency being invaded.
struct DemonTownInvadeMyStatusDto : ResponseBase {
    /// How the invader found the town.
    enum SearchType {
        RANDOM = 0,
        WORLD = 1,
        SHOCK_TROOP = 2,
        GUILD = 3,
        SERVER_RANKING = 4
    };
    static constexpr int NO_DEFENDER = -1;

    int hostCharacterId = 0;
    int searchType = 0;
    int invaderCharacterId = 0;
    float invaderHpRatio = 0;
    int invaderDebuffCount = 0;
    std::string invadeEndTime;
    /// Below 0 while nobody has defended successfully.
    int defenderCharacterId = 0;
    /// Taken from the host; the invader may receive more (`actualObtainAmount`).
    int obtainAmount = 0;
    int actualObtainAmount = 0;
    int status = 0;
    DemonTownInvadeProfileDto hostCharacterProfile;
    std::string invadeUuid;
    DemonTownInvadeProfileDto invaderCharacterProfile;
    /// Those who have fought in defence; each may fight once.
    std::vector<int> defenderCharacterIds;
    bool isInBattle = false;
    std::string eventEndTime;
    bool isHelpRequestToShockTroopHelp = false;
    bool isHelpRequestToGuildHelp = false;
    /// Until then the history offers to open the other character's town.
    std::string searchEndTime;

    void Describe(Fields& f);
};

/// The invasions under way against one town.
struct DemonTownInvadeStatusDto : ResponseBase {
    std::string hostCharacterNickname;
    std::vector<DemonTownInvadeMyStatusDto> invade;

    void Describe(Fields& f);
};

/// One building of the town.
struct ServerDataBuilding : ResponseBase {
    static constexpr int STATUS_UPGRADING = 2;

    int buildingId = 0;
    /// 0 while not built; an upgrade from 0 is the construction.
    int level = 0;
    int status = 0;
    std::string upgradeEndTime;
    std::vector<ProductionCurrencyDto> productionCurrencies;

    bool IsUpgrading() const { return status == STATUS_UPGRADING; }

    void Describe(Fields& f);
};

struct ResponseGetMyDemonTown : ResponseBase {
    std::vector<ServerDataBuilding> buildings;
    DemonTownInvadeStatusDto invadedDetail;

    void Describe(Fields& f);
};

/// The answer to an upgrade and to its acceleration.
struct ResponseDemonTownBuildingUpgrade : ResponseBase {
    /// The invasion under way forbids upgrades.
    static constexpr int TOWN_INVADED = 1001;

    std::vector<ProductionCurrencyDto> productionCurrencies;
    ServerDataBuilding building;
    /// Speed-up tickets that the acceleration used.
    int usedAmount = 0;

    void Describe(Fields& f);
};

struct ResponseDemonTownProductionSync : ResponseBase {
    std::vector<ProductionCurrencyDto> productionCurrencies;

    void Describe(Fields& f);
};

/// The mine's floor: 6 rows of 5 cells, row by row, each a `MineBlockType`.
struct MineDto {
    static constexpr int ROWS = 6;
    static constexpr int COLUMNS = 5;
    static constexpr int CELLS = ROWS * COLUMNS;

    int floor = 0;
    std::vector<int> mineMap;
    bool isCleared = false;

    static int CellIndex(int row, int col) { return row * COLUMNS + col; }

    void Describe(Fields& f);
};

/// What one opened cell gave.
struct MiningRewardDto {
    /// Below 0: nothing.
    int currencyId = 0;
    int currencyAmount = 0;
    int obtainAmount = 0;

    void Describe(Fields& f);
};

/// One cell that a mining opened; a bomb opens several.
struct MiningResultDto {
    int row = 0;
    int col = 0;
    MiningRewardDto reward;

    void Describe(Fields& f);
};

struct AutoMiningRewardDto {
    int currencyKey = 0;
    int obtainAmount = 0;

    void Describe(Fields& f);
};

/// The answer to every mine call.
struct ResponseGetDemonTownBuildingMine : ResponseBase {
    MineDto mineData;
    /// The pickaxes' production after the call.
    ProductionCurrencyDto pickaxe;
    std::vector<MiningResultDto> miningResults;
    int adCountAutoMining = 0;
    int adCountCharging = 0;
    int freeCountAutoMining = 0;
    int freeCountCharging = 0;
    int adLimitCountAutoMining = 0;
    int adLimitCountCharging = 0;
    int freeLimitCountAutoMining = 0;
    int freeLimitCountCharging = 0;
    /// Pickaxes that one charge grants.
    int chargingAmount = 0;
    std::vector<AutoMiningRewardDto> rewards;

    void Describe(Fields& f);
};

/// One research node of the laboratory.
struct ServerDataLaboratory : ResponseBase {
    static constexpr int STATUS_RESEARCHING = 2;

    int nodeId = 0;
    int abilityId = 0;
    /// The level that the player's own laboratory uses; 0 while not researched.
    int currLevel = 0;
    int status = 0;
    std::string researchEndTime;
    /// The level as another player's town is read.
    int level = 0;

    bool IsResearching() const { return status == STATUS_RESEARCHING; }

    void Describe(Fields& f);
};

struct ResponseGetDemonTownBuildingLaboratory : ResponseBase {
    std::vector<ServerDataLaboratory> researches;
    int adCount = 0;
    int adLimitCount = 0;
    int freeCount = 0;
    int freeLimitCount = 0;

    void Describe(Fields& f);
};

/// The answer to a research and to its acceleration.
struct ResponseLaboratoryResearch : ResponseBase {
    ServerDataLaboratory research;
    int usedAmount = 0;
    int adCount = 0;
    int adLimitCount = 0;
    int freeCount = 0;
    int freeLimitCount = 0;
    std::vector<ProductionCurrencyDto> productionCurrencies;

    void Describe(Fields& f);
};

/// The golem of the magic laboratory.
struct DemonTownMagicLabGolemDto : ResponseBase {
    int grade = 0;
    int level = 0;
    int materialCurrencyKey = 0;
    int usedMaterialCurrencyAmount = 0;
    int totalMaterialCurrencyAmount = 0;
    bool canUpgrade = false;
    bool canPromote = false;
    bool isReachedMaxLevel = false;
    bool isReachedMaxGrade = false;
    std::vector<int> upgradeCurrencyKeys;
    std::vector<double> upgradeCurrencyAmounts;  // paired with `upgradeCurrencyKeys`
    float upgradeSuccessRate = 0;                // a fraction of 1
    int upgradeTryCount = 0;
    /// At this many tries the promotion is certain.
    int fixedUpgradeCount = 0;

    void Describe(Fields& f);
};

/// The answer to every golem call. A promotion can fail while the envelope reports success.
struct ResponseDemonTownMagicLabGolem : ResponseBase {
    DemonTownMagicLabGolemDto golem;
    bool isUpgradeSuccess = false;
    bool isPromoteSuccess = false;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
