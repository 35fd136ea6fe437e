/*
 * Checks that the server's variables are read from the shared data at each call, by loading new
 * values into the object already in use.
 */
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using GameVariablesTest = EngineTest;

TEST_F(GameVariablesTest, ServerValuesFollowTheSharedData) {
    const auto shared = SharedTables({{"gameVariableData", R"({"maxUserLevel": 10})"}});
    vantel::VantelStaticData::Get().SetShared(shared);
    EXPECT_EQ(GameVariables::MaxUserLevel(), 10);

    // There is no second `SetShared`, so a getter that had kept the earlier 10 would fail below.
    shared->Load("gameVariableData", R"({"maxUserLevel": 20})");
    shared->Load("routineEventData",
                 R"({"eventShopEndTime": "2022-10-22T00:00:00Z", "eventEndTime": "soon"})");

    EXPECT_EQ(GameVariables::MaxUserLevel(), 20);
    EXPECT_EQ(GameVariables::ThanksgivingEventExpireTimeTick(), GameVariables::GameEventExpireTimeTick);
    // The text "soon" is no time, so the getter answers with no value.
    EXPECT_EQ(GameVariables::ThanksgivingEventEndTimeTick(), std::nullopt);
}

}  // namespace
}  // namespace ember
