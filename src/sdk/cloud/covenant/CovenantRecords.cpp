/*
 * Binds the covenant's records to their JSON keys. `CovenantUnitDto` is the shared piece: the
 * covenant, search, battle and record answers all hold it, in different roles. The answers
 * describe `ResponseBase` before their own keys, while the unit records nested in them have no
 * envelope and skip that step.
 */
#include "sdk/cloud/covenant/CovenantRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Fields such as `firedTime` and `position` have a meaning for a member only, yet the keys are
// listed for any role.
void CovenantUnitDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("nickname", nickname);
    f("appearanceType", appearanceType);
    f("bestStage", bestStage);
    f("firedTime", firedTime);
    f("position", position);
    f("isActiveSeasonPass", isActiveSeasonPass);
    f("isWithinReach", isWithinReach);
}

void PurchasedProductsUnitDto::Describe(Fields& f) {
    f("productId", productId);
    f("purchaseCount", purchaseCount);
}

// Serves the own covenant and a viewed one alike, so which fields matter depends on the read that
// was made.
void ResponseGetCovenant::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isModified", isModified);
    f("accumulatedMinutes", accumulatedMinutes);
    f("rewardedTime", rewardedTime);
    f("bestStage", bestStage);
    f("leftBattleCount", leftBattleCount);
    f("host", host);
    f("targetProfile", targetProfile);
    f("covenants", covenants);
    // Optional, unlike `covenants`: an absent list and an empty one stay distinct.
    f("purchasedProducts", purchasedProducts);
    f("targetGuildName", targetGuildName);
    f("isHelpedToday", isHelpedToday);
}

// Both lists are optional, so a caller can tell a refusal from a search that found nobody.
void ResponseSearch::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("profiles", profiles);
    f("hostileProfiles", hostileProfiles);
}

// A full response despite the `Dto` ending, so the envelope is described too.
void CovenantBattleDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("myCovenantCount", myCovenantCount);
    f("opponentCovenantCount", opponentCovenantCount);
    f("battleId", battleId);
    f("opponentProfile", opponentProfile);
}

void ResponseCovenantReceiveReward::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardEssence", rewardEssence);
}

// Holds two players: the opponent and `covenantProfile`, under separate keys with the same inner
// layout.
void CovenantRecordUnitDto::Describe(Fields& f) {
    f("isWin", isWin);
    f("startedTime", startedTime);
    f("finishedTime", finishedTime);
    f("isAttack", isAttack);
    f("opponentProfile", opponentProfile);
    f("covenantProfile", covenantProfile);
    f("createdTime", createdTime);
}

void ResponseGetCovenantRecords::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

// One entry per chat channel; its `isHelpedToday` is separate from the flag of that name in
// `ResponseGetCovenant`.
void CovenantofBloodHelpUnitDto::Describe(Fields& f) {
    f("chatType", chatType);
    f("isHelpedToday", isHelpedToday);
}

void ResponseCovenantofBloodHelpCheck::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

}  // namespace ember::vantel
