#include "core/save/Compresson.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/BackendTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// Two games on one backend: each opens the other's sheet from the save that the other uploaded, and fights
/// it.
class BackendOpponentsTest : public BackendTest {
protected:
    BackendOpponentsTest() {
        VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
    }

    void Upload(const TestPlayer& player, const std::string& key, const std::string& json) {
        SaveRequests& save = CloudOf(player).Save();
        Await(save.LoadUserDataAll({}));
        const Vantel409Exception outcome =
            Await(save.RequestPutUserDataString({key}, {Compresson::CompressString(json)}, {}));
        ASSERT_FALSE(outcome.error);
    }

    void Rename(const TestPlayer& player, const std::string& nickname) {
        ASSERT_FALSE(Await(CloudOf(player).Of<AccountRequests>().RequestPutNickname(nickname, {})).error);
    }

    /// The other player as the sheet and a fight load them.
    std::unique_ptr<EnemyInfoManager> Opponent(const TestPlayer& viewer, const TestPlayer& target,
                                               EnemyInfoManager::Side side) {
        const JsonValue view = Await(CloudOf(viewer).Save().LoadEnemyUserDataAll(target.characterId, -1, {}));
        auto snapshot = std::make_unique<EnemyInfoManager>();
        EXPECT_TRUE(view.IsObject() && snapshot->LoadOpponentView(view.AsObject(), side));
        return snapshot;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendOpponentsTest, EachGameLoadsTheOthersUploadedSaveAsAFighter) {
    // Each sheet goes by the name that the server holds, whatever the save says.
    Rename(ann, "Ann");
    Rename(bob, "Bob");
    Upload(ann, "sub_data", R"({"UserName":"Demon0001","AuthKey":"ann"})");
    Upload(bob, "sub_data", R"({"UserName":"Demon0002"})");

    const auto annSeenByBob = Opponent(bob, ann, EnemyInfoManager::Side::OTHER);
    EXPECT_EQ(annSeenByBob->Account().GetUserName(), "Ann");
    EXPECT_GT(annSeenByBob->TotalStats().GetUserBattlePower(), 0);
    // The own side of Bob's fight is his save as the server holds it.
    EXPECT_EQ(Opponent(bob, bob, EnemyInfoManager::Side::OWN)->Account().GetUserName(), "Bob");
    EXPECT_EQ(Opponent(ann, bob, EnemyInfoManager::Side::OTHER)->Account().GetUserName(), "Bob");
}

}  // namespace
}  // namespace ember::backend
