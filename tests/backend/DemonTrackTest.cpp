#include <gmock/gmock.h>

#include "sdk/cloud/soul/SoulRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::FieldsAre;

/// A demon track of two grades: the first of two levels, the second of one.
class BackendDemonTrackTest : public BackendTest {
protected:
    BackendDemonTrackTest() {
        Publish("demonDealData", R"([
            {"id": 1, "grade": 1, "level": 0, "upgradeCostId": 1, "upgradeCostAmount": 5},
            {"id": 2, "grade": 1, "level": 1, "upgradeCostId": 1, "upgradeCostAmount": 6},
            {"id": 3, "grade": 2, "level": 0, "upgradeCostId": 1, "upgradeCostAmount": 7}])");
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendDemonTrackTest, AFullStepLeadsToTheNextLevelThenTheNextGradeThenTheEnd) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    EXPECT_THAT(*Await(souls.ApplyDemonDeal({})).currentDemonDeal, FieldsAre(1, 1, 0, 6));
    EXPECT_THAT(*Await(souls.PartialApplyDemonDeal(6, {})).currentDemonDeal, FieldsAre(2, 0, 0, 7));
    // Past the last step nothing more is owed, and nothing more is taken.
    EXPECT_THAT(*Await(souls.ApplyDemonDeal({})).currentDemonDeal, FieldsAre(2, 1, 0, 0));
    EXPECT_FALSE(Await(souls.ApplyDemonDeal({})).IsSuccess());
    EXPECT_FALSE(Await(souls.PartialApplyDemonDeal(1, {})).IsSuccess());
    EXPECT_THAT(*Await(souls.GetDemonDeal({})).demonDeal, FieldsAre(2, 1, 0, 0));
}

}  // namespace
}  // namespace ember::backend
