#pragma once

#include <string>
#include <vector>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The rules of a flag battle. Invasions and the labyrinth take their debuffs from it too.
struct BattleFieldFlagConstData {
    double attackerDebuffRate = 0;
    int attackRestSeconds = 0;
    int bossDmgBuffRatio = 0;  // percent added to the player's damage
    int cancelAttackedLimitSeconds = 0;
    int cancelCreatedLimitSeconds = 0;
    bool debuffBeforeCalculation = false;  // the defence debuff applies before the damage formula
    // This and the next three: by debuff count, added to a factor of 1.
    std::vector<float> debuffByAttackerDamageDebuff;
    std::vector<float> debuffByAttackerDefenseDebuff;
    std::vector<float> debuffByDefenderDamageDebuff;
    std::vector<float> debuffByDefenderDefenseDebuff;
    double defenderDebuffRate = 0;
    int defenderRestSeconds = 0;
    std::string eventEndTime;
    float eventRate = 0;
    int eventRewardMultipleRate = 0;
    std::string eventStartTime;
    int flagBattleLimitedTimeSeconds = 0;
    int increasingDefenseOrderCoolDownSecond = 0;
    int intervalDay = 0;
    bool isCreateNextSeason = false;
    bool isEvent = false;
    int maxAttackerDebuffCount = 0;
    int maxDebuffCount = 0;
    int maxDefenderDebuffCount = 0;
    int scoreBuffRatio = 0;
    int seasonDurationDay = 0;

    void Describe(Fields& f);
};

/// How long an attacker stays down, for a range of debuff counts.
struct BattleFieldFlagAttackerRevivalData {
    int id = 0;
    int debuffCountEnd = 0;
    int debuffCountStart = 0;
    int revivalTime = 0;

    void Describe(Fields& f);
};

/// How long a defender stays down, for a range of debuff counts.
struct BattleFieldFlagDefenderRevivalData : BattleFieldFlagAttackerRevivalData {};

}  // namespace ember::vantel
