#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr int GOLD = 100;
constexpr int BLUE_GEM = 101;
constexpr int SWORD = 10101;
constexpr int SWORD_UPGRADE = 3;

/// Bundles whose ids are not their places in the table, so that a look-up by place finds the wrong one.
struct MailBundlesTest : EngineTest {
    MailBundlesTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"mailBundleData", R"([
                {"id": 5, "bundle": "{\"itemId\": 100, \"itemCount\": 7}"},
                {"id": 0, "isGroup": true,
                 "bundleGroup": "[{\"itemId\": 101, \"itemCount\": 3}, {\"itemId\": 100, \"itemCount\": 9}]"},
                {"id": 8, "bundle": "{\"itemId\": 10101, \"itemCount\": 1, \"itemUpgrade\": 3, \"mailType\": 4}"}])"},
        }));
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }
};

TEST_F(MailBundlesTest, GrantedBundlesAreFoundByIdAndAnUnknownOneIsPassedOver) {
    const std::vector<int> granted{0, 1, 5, -1, 99};
    EXPECT_EQ(GameExtensions::GrantedBundleRewards(granted),
              (std::vector<DropItemData>{{BLUE_GEM, Decimal(3)}, {GOLD, Decimal(9)}, {GOLD, Decimal(7)}}));
    EXPECT_TRUE(GameExtensions::GrantedBundleRewards({}).empty());
}

// The mail that the server sends keeps the upgrade, so the grid must show it too.
TEST_F(MailBundlesTest, AGrantedBundleShowsTheUpgradeThatItsMailCarries) {
    EXPECT_EQ(GameExtensions::GrantedBundleRewards({8}),
              (std::vector<DropItemData>{{SWORD, SWORD_UPGRADE, Decimal(1), MailType::Normal}}));
}

}  // namespace
}  // namespace ember
