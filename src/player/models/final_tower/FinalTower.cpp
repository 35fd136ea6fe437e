/*
 * Passes the tower's progress and ad plays to the user state's offer rules, and its ranking
 * requests to the server calls. It keeps no copy of either, so each read reflects what the rules
 * hold at that moment.
 */
#include "player/models/final_tower/FinalTower.h"

#include "player/UserInfoManager.h"
#include "player/rules/flags/OfferRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/final_tower/FinalTowerCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

OfferRules& Offers() {
    return UserInfoManager::Instance().Offers();
}

FinalTowerCalls& Calls() {
    return QXVantelManager::Instance().Of<FinalTowerCalls>();
}

}  // namespace

int FinalTower::GetMaxClearDungeonId() {
    return Offers().GetFinalTowerMaxClearDungeonId();
}

void FinalTower::SetMaxClearDungeonId(int pStage) {
    // Stored before the report, so the player's progress does not depend on the ranking. The value
    // is taken as given, without a comparison with the old best.
    Offers().SetFinalTowerMaxClearDungeonId(pStage);
    // With no floor cleared there is nothing to rank, so setting 0 stores it without a report.
    if (pStage >= 1) {
        // The ranking's answer is not read; the next clear reports again.
        (void)AsyncSaveFinalTowerRank(pStage);
    }
}

int FinalTower::GetDailyAdPlayCount() {
    return Offers().GetFinalTowerAdDailyRewardCount();
}

int FinalTower::GetDailyAdPlayMaxCount() {
    return SharedData().finalTowerConstData->adTryCount;
}

void FinalTower::UseDailyAdPlayCount() {
    Offers().UseFinalTowerAdDailyReward();
}

Task<vantel::ResponseFinalTowerRank> FinalTower::AsyncFinalTowerRank(int start, int end) {
    // Only this read is wrapped for a missing answer; the save below hands its task back
    // unwrapped.
    return vantel::RefusedWhenUnanswered(Calls().AsyncFinalTowerRank(start, end));
}

Task<vantel::ResponseFinalTowerRank> FinalTower::AsyncSaveFinalTowerRank(int floor) {
    return Calls().AsyncSaveFinalTowerRank(floor);
}

}  // namespace ember::Player
