#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// An element as the server numbers it. The game's own numbering has wind and earth the other way round.
NAMED_ENUM(ElementType,
    Undefined = -1,
    None = 0,
    Fire = 1,
    Water = 2,
    Wind = 3,
    Earth = 4,
);

/// The rules of a fight between two players.
struct PvpConstData {
    bool changeCriRegistanceLogic = false;  // selects the other formula for critical resistance
    std::vector<float> checkedSeconds;      // seconds into the fight at which each of `timeScales` begins
    double damageIncrease = 0;              // damage becomes (log10(damage + 1) * damageIncrease) ^ powBase
    double damageReduction = 0;
    float directDamageDebuffRatio = 0;  // share of a debuff that applies to fixed damage
    bool enemySkillEnable = false;
    double hpBarBigLineValue = 0;   // hit points between two big lines of the bar
    double hpBarHugeLineValue = 0;  // hit points between two huge lines of the bar
    double logBase = 0;             // base of the logarithmic damage figure
    float maxModCriRegistance = 0;  // upper bound of the critical-resistance modifier in PvP damage
    double powBase = 0;
    bool pvpEnable = false;  // players can be challenged from their info popup
    int pvpLimitedTimeSeconds = 0;
    int skipSeconds = 0;  // until the fight can be skipped
    std::vector<float> timeScales;
    bool userInfoEnable = false;  // when false another player's info popup does not load that player's data
    bool userSkillEnable = false;

    void Describe(Fields& f);
};

/// How an attacker's element fares against each other one, at the position of the game's element number.
struct ElementCounterData {
    int id = 0;
    std::vector<ElementType> elementCounterTypes;
    std::vector<float> elementCounterValues;  // damage factor, by the defender's element
    ElementType elementType{};

    void Describe(Fields& f);
};

/// A bot that stands in for a missing opponent.
struct UserBotData {
    int id = 0;
    int avatarId = 0;
    std::string dataUrl;  // path of the bot's snapshot on the content server
    int dbId = 0;
    std::vector<std::string> localizedNamePrefixs;  // per language; `id` follows in five digits
    int maxStage = 0;
    std::string memo;
    TextId nicknameFormLmk;

    void Describe(Fields& f);
};

/// Weights that the server matches opponents by.
struct MatchingRuleData {
    int id = 0;
    int maxRankForAvgStage = 0;
    std::string memo;
    int prevSeasonCount = 0;
    std::vector<int> prevSeasonRankPoint;
    std::vector<float> weight;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
