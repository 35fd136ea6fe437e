/*
 * Checks how timed package offers get their price step, when they count as active and how they
 * come back from a save. The table is cut down to six goals of one type, and a helper offers a
 * goal and reads the step of the last package. A step rises after an offer that was bought or
 * still runs, and falls after one that ended unbought. Moving the server clock is what ends an
 * offer, and InitList has to run before the active list exists.
 */
#include <limits>

#include "core/time/TimeManager.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "tables/shared/ShopRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum vantel::InstantPackageType;

class InstantPackageRulesTest : public PlayerTest {
protected:
    InstantPackageRulesTest() {
        Edit(shared.instantPackageData, [](auto& rows) {
            rows.clear();
            for (int id = 0; id < 6; ++id) {
                // Ids 0 to 5 answer to goals 100 to 600. Three store items give the steps 0 to 3,
                // where 3 is already past the last item.
                rows.push_back({.id = id,
                                .goalValue = 100 * (id + 1),
                                .packageType = AdventureStageClear,
                                .purchaseAbleSeconds = 3600,
                                .storeItemIds = {1, 2, 3}});
            }
        });
        packages.InitList();
    }

    int Offer(int64_t goal) {
        packages.AddInstantPackageData(AdventureStageClear, goal, true);
        return packages.GetLastPackageData()->PackageIndex;
    }

    // The shift counts from the present server time, and two hours outlast the 3600 seconds that
    // an offer runs.
    void PassHours(int hours) {
        TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddHours(hours));
    }

    InstantPackageRules& packages = state.InstantPackages();
};

TEST_F(InstantPackageRulesTest, ThePriceStepFollowsTheOfferBefore) {
    EXPECT_EQ(Offer(100), 0);
    packages.PurchaseInstantPackageData(0, true);
    EXPECT_EQ(Offer(200), 1);
    packages.PurchaseInstantPackageData(1, true);
    EXPECT_EQ(Offer(300), 2);
    EXPECT_EQ(Offer(400), 3);  // Still running.
    EXPECT_EQ(Offer(500), 3);  // Past the last store item.

    PassHours(2);
    // The offer before ended unbought at step 3, so this one goes down to 2.
    EXPECT_EQ(Offer(600), 2);
}

TEST_F(InstantPackageRulesTest, AnEndedOfferAtTheFirstStepStaysThere) {
    Offer(100);
    PassHours(2);
    // There is no step below 0, so an unbought end leaves the next offer at 0.
    EXPECT_EQ(Offer(200), 0);
}

TEST_F(InstantPackageRulesTest, OnlyOffersThatRunAndAreUnsoldAreActive) {
    Offer(100);
    Offer(200);
    packages.PurchaseInstantPackageData(1, true);
    ASSERT_EQ(packages.GetActivePackageDataList()->size(), 1u);
    EXPECT_EQ(packages.GetActivePackageDataList()->front().ID, 0);

    PassHours(2);
    EXPECT_TRUE(packages.GetActivePackageDataList()->empty());
}

TEST_F(InstantPackageRulesTest, AnOfferWhoseTimeCannotBeReadHasEnded) {
    Offer(100);
    // This offer goes straight into the save, past the rules, so the unreadable time is first met
    // when the reloaded state builds its list.
    records.instantPackageData.dataMap.Set(1, {.ID = 1, .CreateTimeIsoString = "now"});
    auto reloaded = Reloaded();
    InstantPackageRules& started = reloaded->InstantPackages();
    started.InitList();
    ASSERT_EQ(started.GetActivePackageDataList()->size(), 1u);
    EXPECT_EQ(started.GetActivePackageDataList()->front().ID, 0);
}

TEST_F(InstantPackageRulesTest, AGoalWithoutAPackageOrAnOfferedIdKeepsTheSavedOne) {
    // The fixture's table has no Promotion row, so the goal finds no package and the save stays
    // untouched.
    ExpectNoChange([&] { packages.AddInstantPackageData(Promotion, 100, true); });

    Offer(100);
    packages.PurchaseInstantPackageData(0, true);
    // Id 0 is saved already. Offering it again keeps the saved record with its one purchase, while
    // the cached list grows to two entries.
    ExpectChangesMarked([&] { Offer(100); });
    EXPECT_EQ(records.instantPackageData.dataMap.At(0).PurchaseCount, 1);
    EXPECT_EQ(packages.CachedInstantPackageDataList()->size(), 2u);
}

TEST_F(InstantPackageRulesTest, AListThatWasNeverBuiltIsAbsent) {
    Offer(100);
    auto reloaded = Reloaded();
    // The saved offer is there after the reload, but the list is absent, not empty, until InitList
    // builds it.
    EXPECT_FALSE(reloaded->InstantPackages().GetActivePackageDataList());
    reloaded->InstantPackages().InitList();
    EXPECT_EQ(reloaded->InstantPackages().GetActivePackageDataList()->size(), 1u);
}

// A step that a save carries at the ends of its range goes no further than the next offer's last step or the
// first.
TEST_F(InstantPackageRulesTest, ASavedStepAtTheEndsOfItsRangeKeepsTheNextOfferWithinTheSteps) {
    Offer(100);
    // One step up from the largest int would overflow, so the limit has to hold before the step is
    // raised.
    records.instantPackageData.dataMap.Find(0)->PackageIndex = std::numeric_limits<int>::max();
    packages.PurchaseInstantPackageData(0, true);
    EXPECT_EQ(Offer(200), 3) << "bought at the top: the next stays at the top";

    // Offer 1 is left unbought, so its end asks for a step down from the smallest int, the same
    // danger at the other end.
    records.instantPackageData.dataMap.Find(1)->PackageIndex = std::numeric_limits<int>::min();
    PassHours(2);
    EXPECT_EQ(Offer(300), 0) << "ended unbought below the first: the next stays at the first";
}

}  // namespace
}  // namespace ember
