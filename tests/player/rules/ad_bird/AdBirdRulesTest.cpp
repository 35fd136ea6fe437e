#include "core/time/TimeManager.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/ad_bird/AdBirdServices.h"
#include "player/rules/contents/ContentRules.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int NO_CLICK_SECONDS = 600;

// By default a stage is playing, it is the adventure and no bird flies, so the stage itself gives
// no reason to hold the bird back.
struct Stage : AdBirdServices {
    bool isAdventure = true;
    bool isFlying = false;
    int starts = 0;
    int stops = 0;

    bool IsStagePlaying() const override { return true; }
    bool IsAdventureStage() const override { return isAdventure; }
    bool IsBirdFlying() const override { return isFlying; }
    void StartBird() override { ++starts; }
    void StopBird() override { ++stops; }
};

class AdBirdRulesTest : public PlayerTest {
protected:
    AdBirdRulesTest() {
        Edit(shared.adBirdConstData, [](auto& bird) { bird.respawnCoolTimeNoClick = NO_CLICK_SECONDS; });
    }

    DateTime Now() const { return services.ServerTimeKstNow(); }

    // Declared before `bird`, so the stage is installed before the rules are first fetched.
    Stage& stage = services.Install<AdBirdServices, Stage>();
    AdBirdRules& bird = state.AdBird();
};

// Reading is not passive here: the getter replaces the unreadable text with a new time, which is
// why a getter call is expected to mark a change.
TEST_F(AdBirdRulesTest, AnUnreadableTimeWaitsOneCoolDown) {
    records.userEtcInfo.ADbirdSpawnTime = "not a time";
    ExpectChangesMarked([&] { EXPECT_EQ(bird.GetADbirdSpawnTime(), Now().AddSeconds(NO_CLICK_SECONDS)); });
}

// Two days overdue is moved to 600 seconds from now, but ten seconds overdue is left as it stands,
// so a short gap does not cost the player the bird.
TEST_F(AdBirdRulesTest, AfterALongAbsenceTheBirdWaitsOneCoolDown) {
    bird.SetADbirdSpawnTime(Now().AddDays(-2));
    bird.InitADbird();
    EXPECT_EQ(bird.GetADbirdSpawnTime(), Now().AddSeconds(NO_CLICK_SECONDS));

    bird.SetADbirdSpawnTime(Now().AddSeconds(-10));
    ExpectNoChange([&] { bird.InitADbird(); });
}

// The time is already five seconds past and the stage is ready, which leaves the contents lock as
// the reason that nothing starts.
TEST_F(AdBirdRulesTest, APlayerStillInTrainingSeesNoBird) {
    state.Contents().SetContentsLockData(vantel::ContentsLock{});
    bird.SetADbirdSpawnTime(Now().AddSeconds(-5));
    bird.ShowADbirdCheckOpenTime();
    EXPECT_EQ(stage.starts, 0);
}

// Both calls are made, yet the stage counts one stop: the PVP call does not reach it.
TEST_F(AdBirdRulesTest, TheBirdFliesOnlyOverTheAdventure) {
    bird.StopBird(ThemeContentsType::ADVENTURE);
    bird.StopBird(ThemeContentsType::PVP);
    EXPECT_EQ(stage.stops, 1);
}

}  // namespace
}  // namespace ember
