/*
 * Checks that the server keeps the first variation stored for each experiment and keeps one
 * player's list apart from another's.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/ab_test/ABTestRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;
using namespace vantel;

using BackendVariationsTest = BackendTest;

TEST_F(BackendVariationsTest, TheFirstVariationOfAnExperimentStays) {
    const TestPlayer ann = SignUp("ann");
    const ABTestRequests requests(&CloudOf(ann));
    EXPECT_THAT(Await(requests.AsyncGetVariation({})).list, IsEmpty());

    EXPECT_EQ(Await(requests.AsyncPostSetVariation(3, "B", "local", {})).successCode, 0);
    // The repeated post reports success although "B" stays, so a client that sends again sees no
    // error.
    EXPECT_EQ(Await(requests.AsyncPostSetVariation(3, "C", "local", {})).successCode, 0);
    EXPECT_EQ(Await(requests.AsyncPostSetVariation(1, "A", "byStaticData", {})).successCode, 0);

    const ResponseGetVariation stored = Await(requests.AsyncGetVariation({}));
    ASSERT_THAT(stored.list, SizeIs(2));
    // Experiment 1 was stored last but comes first: the list is ordered by key, not by time of
    // storing.
    EXPECT_EQ(stored.list[0].experimentKey, 1);
    EXPECT_EQ(stored.list[1].variation, "B");

    const TestPlayer bob = SignUp("bob");
    EXPECT_THAT(Await(ABTestRequests(&CloudOf(bob)).AsyncGetVariation({})).list, IsEmpty());
}

}  // namespace
}  // namespace ember::backend
