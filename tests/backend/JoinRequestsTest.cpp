/*
 * Runs PlaceToFree over a table of stages and applicants and compares the place it gives, if there
 * is one.
 */
#include <gtest/gtest.h>

#include "backend/common/JoinRequests.h"

namespace ember::backend {
namespace {

struct Case {
    std::vector<int> stages;
    int applicantStage;
    std::optional<size_t> place;
};

TEST(JoinRequestsTest, TheNewestOfThoseWhoHaveComeLeastMakesWayForAnApplicantWhoHasComeFurther) {
    // In 3, 1, 2, 1, 4 the lowest stage stands at 1 and 3; the later place yields to a 2, none to
    // a 1.
    const std::vector<Case> cases{
        {{3, 1, 2, 1, 4}, 2, 3}, {{3, 1, 2, 1, 4}, 1, std::nullopt}, {{1, 3, 2}, 2, 0},
        {{5, 5}, 6, 1},          {{5, 5}, 5, std::nullopt},          {{}, 9, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(JoinRequests::PlaceToFree(each.stages, each.applicantStage), each.place)
            << testing::PrintToString(each.stages) << " for " << each.applicantStage;
    }
}

}  // namespace
}  // namespace ember::backend
