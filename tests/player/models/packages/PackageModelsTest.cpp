/*
 * Exercises the starter offers and the ad removal discount against a small offer table and a
 * server clock set by hand. The fixture installs the tables, fixes the time, resets the content
 * lock and puts the training at its last mission, and a test starts from that state. Offers are
 * then opened through the static package models, or their times are written straight into the
 * player's offer record. Results come back through the list of current ids and the queries for one
 * offer, which also depend on the clock and on purchases.
 */
#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/store/StoreRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/ShopRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/events/EventData.h"

namespace ember::Player {
namespace {

using testing::ElementsAre;

constexpr int64_t LAST_MISSION = 36000;
// Must equal the stageClearCondition of offer 4 below, because that offer opens on exactly this
// stage.
constexpr int64_t FAR_STAGE = 999999;
// These four constants are ids of the starterPackageData rows below, so a renumbered row needs its
// constant changed too.
constexpr int PLAIN = 1;
constexpr int NO_TIME = 2;
constexpr int AFTER_TWO = 3;
constexpr int AT_A_STAGE = 4;

/// Four offers: a plain one of an hour, one of no time, one after the first and the fourth, and one that a
/// far stage brings; and the ad removal's ordinary row and a discount row.
const vantel::ShippedSharedTables::JsonByKey PACKAGES = {
    {"starterPackageData", R"([{"id": 1, "eventDuration": 60}, {"id": 2, "eventDuration": 0},
                               {"id": 3, "eventDuration": 60, "purchasePackageCondition": [1, 4]},
                               {"id": 4, "eventDuration": 60, "stageClearCondition": 999999}])"},
    {"adRemovePackageData", R"([{"inAppProductId": "zr_adremove", "priceAmount": 900},
                                {"inAppProductId": "zr_adremove_4400", "priceAmount": 400, "minLevel": 10,
                                 "eventDuration": 60}])"},
};

class PackageModelsTest : public EngineTest {
protected:
    PackageModelsTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables(PACKAGES));
        LoadShippedTables();
        // Remaining times are compared for equality, so the clock starts at a fixed instant and a
        // test moves it explicitly.
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
        user = Make<UserInfoManager>();
        // A default lock record leaves the starter offers open; the test of a locked content
        // replaces it.
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
    }

    // Steps on from the present server time, so repeated calls add up.
    void Later(TimeSpan span) {
        TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + span);
    }

    Ref<UserInfoManager> user;
};

TEST_F(PackageModelsTest, TheTrainingsEndOpensTheOffersWhoseConditionsHoldAndAnOfferOfNoTimeNeverRuns) {
    StarterPackage::CreateEvent();
    // Nothing is bought and no stage is cleared: offer 3 lacks purchases 1 and 4, offer 4 lacks
    // its stage, and offer 2 has a duration of 0, which leaves offer 1.
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN));
    EXPECT_TRUE(StarterPackage::IsActiveEvent(PLAIN));
    EXPECT_EQ(StarterPackage::GetRemainTime(PLAIN), TimeSpan::FromMinutes(60));
    // Its times are stored all the same.
    EXPECT_EQ(user->Offers().GetStarterPackageStartTime(NO_TIME),
              user->Offers().GetStarterPackageEndTime(NO_TIME));
    EXPECT_FALSE(StarterPackage::IsActiveEvent(NO_TIME));
    // Never created: it starts at the end of time and ends at its start.
    EXPECT_FALSE(StarterPackage::IsActiveEvent(AFTER_TWO));
    EXPECT_TRUE(StarterPackage::IsEventEnd(AFTER_TWO));
}

TEST_F(PackageModelsTest, AnOfferWaitsForThePackagesBeforeItAndItsStage) {
    StarterPackage::CreateEvent();
    StarterPackage::CreateEventByStageClear({.StageId = FAR_STAGE});
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN, AT_A_STAGE));

    user->Offers().SetStarterPackagePurchase(PLAIN);
    // Stage 1 is the condition of no row; the call makes the purchase conditions be looked at
    // again. Offer 3 still lacks the purchase of 4.
    StarterPackage::CreateEventByStageClear({.StageId = 1});
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN, AT_A_STAGE));
    user->Offers().SetStarterPackagePurchase(AT_A_STAGE);
    StarterPackage::CreateEventByStageClear({.StageId = 1});
    // Ids stand in the order of opening, not of the table, so 3 follows 4. A bought offer stays
    // listed, so being listed does not mean being active.
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN, AT_A_STAGE, AFTER_TWO));
    EXPECT_FALSE(StarterPackage::IsActiveEvent(PLAIN));  // bought
}

TEST_F(PackageModelsTest, AStageOfferOpensOnItsOwnStageAndNotOnALaterOne) {
    // Stage 1000000 against a condition of 999999: the match is by equality, not by having come
    // far enough. Offer 1 has no stage condition and opens on this call as well.
    StarterPackage::CreateEventByStageClear({.StageId = FAR_STAGE + 1});
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN));
    EXPECT_FALSE(StarterPackage::IsActiveEvent(AT_A_STAGE));
}

TEST_F(PackageModelsTest, AnOfferThatCannotRunReportsItsOpeningFailed) {
    EXPECT_FALSE(StarterPackage::CreateEvent(NO_TIME));
    // Opening needs times that creation has stored, so it reports false here instead of adding the
    // id.
    EXPECT_FALSE(StarterPackage::OpenEvent(AFTER_TWO)) << "never created";
    EXPECT_TRUE(StarterPackage::NowEventIds().empty());
    EXPECT_TRUE(StarterPackage::CreateEvent(PLAIN));
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN));
}

TEST_F(PackageModelsTest, TheStartListsTheOffersStillRunningAndNoOther) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Offer 1 runs from 10 minutes ago to 50 minutes ahead, while offer 4 ended 10 minutes ago.
    // Init has to rebuild the list from these stored times.
    user->Offers().SetStarterPackageStartTime(PLAIN, now - TimeSpan::FromMinutes(10));
    user->Offers().SetStarterPackageEndTime(PLAIN, now + TimeSpan::FromMinutes(50));
    user->Offers().SetStarterPackageStartTime(AT_A_STAGE, now - TimeSpan::FromMinutes(70));
    user->Offers().SetStarterPackageEndTime(AT_A_STAGE, now - TimeSpan::FromMinutes(10));
    StarterPackage::Init();
    EXPECT_THAT(StarterPackage::NowEventIds(), ElementsAre(PLAIN));
}

TEST_F(PackageModelsTest, ARedDotLastsUntilThePopupIsSeenOrTheOfferEnds) {
    StarterPackage::CreateEvent();
    EXPECT_TRUE(StarterPackage::GetReddotState(PLAIN));
    StarterPackage::CheckEventRedDot(PLAIN);
    EXPECT_FALSE(StarterPackage::GetReddotState(PLAIN));

    // Creating an offer by its id does not wait for its stage, so offer 4 opens here with no stage
    // cleared.
    ASSERT_TRUE(StarterPackage::CreateEvent(AT_A_STAGE));
    EXPECT_TRUE(StarterPackage::GetReddotState(AT_A_STAGE));
    // One minute past the 60 of the offer: its dot goes out although the popup was not seen.
    Later(TimeSpan::FromMinutes(61));
    EXPECT_FALSE(StarterPackage::GetReddotState(AT_A_STAGE));
    EXPECT_TRUE(StarterPackage::IsEventEnd(AT_A_STAGE));
    EXPECT_FALSE(StarterPackage::IsActiveEvent(AT_A_STAGE));
}

TEST_F(PackageModelsTest, ALockedContentOpensNoOffer) {
    vantel::ContentsLock locked;
    locked.starterPackage = true;
    user->Contents().SetContentsLockData(locked);
    StarterPackage::CreateEvent();
    EXPECT_TRUE(StarterPackage::NowEventIds().empty());
    EXPECT_FALSE(StarterPackage::IsActiveEvent(PLAIN));
}

TEST_F(PackageModelsTest, APlayerOfTheOrdinaryVariationIsOfferedNoDiscount) {
    AdRemovePackage::Init();
    // Level 50 is well above the discount row's minLevel of 10, so the level is not what withholds
    // the discount.
    user->Character().SetUserLevel(50);
    AdRemovePackage::CreateEvent();
    EXPECT_FALSE(user->Offers().IsAdRemoveDiscountOn());
    EXPECT_FALSE(AdRemovePackage::IsActiveEvent());
    ASSERT_NE(AdRemovePackage::GetPackageData(), nullptr);
    EXPECT_EQ(AdRemovePackage::GetPackageData()->priceAmount, 900);
}

TEST_F(PackageModelsTest, TheDiscountRunsWithinItsTimesUntilTheAdsAreRemoved) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    // The times are written directly, which gives this player a running discount without going
    // through CreateEvent.
    user->Offers().SetAdRemoveDiscountStartTime(now);
    user->Offers().SetAdRemoveDiscountEndTime(now + TimeSpan::FromMinutes(60));
    EXPECT_TRUE(AdRemovePackage::IsActiveEvent());
    EXPECT_EQ(AdRemovePackage::GetRemainTime(), TimeSpan::FromMinutes(60));
    // The clock has not moved and the full hour is left, so the ad pass alone ends the discount.
    user->Store().ActivateAdPass();
    EXPECT_FALSE(AdRemovePackage::IsActiveEvent());
}

}  // namespace
}  // namespace ember::Player
