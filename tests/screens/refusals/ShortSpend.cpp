/*
 * Runs one spend that the player cannot pay and checks that its refusal leaves the records as they
 * were. The world is prepared first, the currencies are emptied next, and the records are read
 * only then, so that neither of those steps counts as a change.
 */
#include "tests/screens/refusals/ShortSpend.h"

#include <gtest/gtest.h>

#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {

void FinishTheTraining() {
    constexpr int64_t LAST_TRAINING_MISSION = 36000;
    UserInfoManager::Instance().TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
}

void ExpectNothingSpent(RefusalWorld& world, const ShortSpend& spend) {
    world.Prepare(spend.setUp);
    for (const int64_t currency :
         {GameVariables::GoldItemId, GameVariables::BlueGemItemId, GameVariables::StatUpgradeCostId,
          GameVariables::MagicPowderId, GameVariables::DarkStoneId, GameVariables::MystericPowderId,
          GameVariables::TopazId, GameVariables::AmethystId, GameVariables::GemItemId,
          GameVariables::DemonGemItemId}) {
        RefusalWorld::Give(currency, 0);
    }
    std::vector<LocalSaveDataType> kept = spend.records;
    // ITEM is compared for every spend, even one that lists no records of its own.
    kept.push_back(LocalSaveDataType::ITEM);
    const std::string before = RefusalWorld::Records(kept);

    for (const std::string& step : spend.steps) {
        world.Run(step);
        world.Run("wait 0.3");
    }
    // With a null notice no words are compared here; the steps themselves then expect the store's
    // offer.
    if (spend.notice) {
        EXPECT_EQ(RefusalWorld::LastNotice(), spend.notice);
    }
    world.Settle();
    EXPECT_EQ(RefusalWorld::Records(kept), before);
    EXPECT_FALSE(RefusalWorld::IsInputLocked());
    world.CloseAll();
}

}  // namespace ember
