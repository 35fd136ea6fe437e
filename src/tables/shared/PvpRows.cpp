/*
 * Hands the PvP settings, element counters, bots and matching weights to Fields, member by member.
 * No formula is evaluated here; the rows just carry the numbers.
 */
#include "tables/shared/PvpRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void PvpConstData::Describe(Fields& f) {
    f("changeCriRegistanceLogic", changeCriRegistanceLogic);
    // Each entry pairs with the one at the same index in timeScales: seconds 0 and 30 with scales
    // 1 and 2 make scale 2 begin 30 seconds in.
    f("checkedSeconds", checkedSeconds);
    // With damageIncrease 2 and powBase 2, a damage of 999 becomes (3 * 2) ^ 2 = 36.
    f("damageIncrease", damageIncrease);
    f("damageReduction", damageReduction);
    f("directDamageDebuffRatio", directDamageDebuffRatio);
    f("enemySkillEnable", enemySkillEnable);
    f("hpBarBigLineValue", hpBarBigLineValue);
    f("hpBarHugeLineValue", hpBarHugeLineValue);
    f("logBase", logBase);
    f("maxModCriRegistance", maxModCriRegistance);
    f("powBase", powBase);
    f("pvpEnable", pvpEnable);
    f("pvpLimitedTimeSeconds", pvpLimitedTimeSeconds);
    f("skipSeconds", skipSeconds);
    f("timeScales", timeScales);
    f("userInfoEnable", userInfoEnable);
    f("userSkillEnable", userSkillEnable);
}

void ElementCounterData::Describe(Fields& f) {
    f("id", id);
    f("elementCounterTypes", elementCounterTypes);
    f("elementCounterValues", elementCounterValues);
    // This uses the server's numbering, where Wind is 3, while the row's position follows the
    // game's, where Wind is 4.
    f("elementType", elementType);
}

void UserBotData::Describe(Fields& f) {
    f("id", id);
    f("avatarId", avatarId);
    f("dataUrl", dataUrl);
    f("dbId", dbId);
    // For id 42 the prefix is followed by 00042.
    f("localizedNamePrefixs", localizedNamePrefixs);
    f("maxStage", maxStage);
    f("memo", memo);
    f("nicknameFormLmk", nicknameFormLmk);
}

void MatchingRuleData::Describe(Fields& f) {
    f("id", id);
    f("maxRankForAvgStage", maxRankForAvgStage);
    f("memo", memo);
    f("prevSeasonCount", prevSeasonCount);
    f("prevSeasonRankPoint", prevSeasonRankPoint);
    f("weight", weight);
}

}  // namespace ember::vantel
