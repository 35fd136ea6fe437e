#include "core/save/Compresson.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

class OpponentViewTest : public PlayerTest {
protected:
    static JsonObject ViewWith(JsonValue data) { return JsonObject{{"data", std::move(data)}}; }

    EnemyInfoManager snapshot;
};

TEST_F(OpponentViewTest, AViewLoadsItsRecordsPlainOrPackedAndCountsThePower) {
    const std::string subData = R"({"UserName":"Gore6742"})";
    const JsonObject records{{"sub_data", Compresson::CompressString(subData)}};
    for (const JsonValue& data : {JsonValue(records), JsonValue(JsonValue(records).ToJson()),
                                  JsonValue(Compresson::CompressString(JsonValue(records).ToJson()))}) {
        EnemyInfoManager loaded;
        ASSERT_TRUE(loaded.LoadOpponentView(ViewWith(data), EnemyInfoManager::Side::OTHER)) << data.ToJson();
        EXPECT_EQ(loaded.Account().GetUserName(), "Gore6742");
        EXPECT_GT(loaded.TotalStats().GetUserBattlePower(), 0);
    }
}

TEST_F(OpponentViewTest, AViewThatDoesNotLoadWholeIsNoSideOfAFight) {
    const JsonObject views[] = {
        JsonObject{},
        ViewWith(JsonValue()),
        ViewWith(JsonValue("not a save")),
        ViewWith(JsonObject{{"sub_data", JsonValue(R"({"UserName":)")}}),
    };
    for (const JsonObject& view : views) {
        EXPECT_FALSE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OWN))
            << JsonValue(view).ToJson();
        EXPECT_EQ(snapshot.TotalStats().GetUserBattlePower(), 0) << "it was never initialised";
    }
}

}  // namespace
}  // namespace ember
