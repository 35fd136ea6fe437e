/*
 * Checks that delayed and repeating calls follow game time or real time as requested, and stop
 * when cancelled.
 */
#include "core/scene/Routines.h"
#include "engine/async/Time.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using RoutinesTest = EngineTest;

TEST_F(RoutinesTest, DelayedCallsFollowTheirClockUntilCancelled) {
    Component& host = *Make<Component>();
    int scaledCalls = 0;
    int unscaledCalls = 0;
    GameExtensions::Invoke(host, [&] { ++scaledCalls; }, 0.5f);
    GameExtensions::InvokeRepeating(host, [&] { ++unscaledCalls; }, 1, 0.5f, true);

    Time::SetTimeScale(0);
    StepSeconds(2.2);
    // Game time stands still, while the real-time call fires at 1, 1.5 and 2 s.
    EXPECT_EQ(std::pair(scaledCalls, unscaledCalls), std::pair(0, 3));

    Time::SetTimeScale(10);
    // A tenth of a second at tenfold speed is one second of game time, enough for the 0.5 s delay.
    StepSeconds(0.1);
    GameExtensions::CancelAllInvoke(host);
    StepSeconds(2);
    EXPECT_EQ(std::pair(scaledCalls, unscaledCalls), std::pair(1, 3));
}

}  // namespace
}  // namespace ember
