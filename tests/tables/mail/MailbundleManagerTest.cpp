#include "tables/mail/MailbundleManager.h"
#include "tables/shared/CurrencyRows.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using vantel::MailBundleData;

constexpr const char* GOLD = R"({"itemId":100,"itemCount":5})";

using Rows = MailbundleManager::Rows;

struct MailbundleManagerTest : EngineTest {
    const Rows& Load(Rows rows) {
        MailbundleManager::InitMailBundleCache(&loads.emplace_back(std::move(rows)));
        return loads.back();
    }

    const Rows& LoadGoldBundles(int count) {
        Rows rows;
        for (int id = 0; id < count; ++id) {
            rows.push_back({.id = id, .bundle = GOLD});
        }
        return Load(std::move(rows));
    }

    std::deque<Rows> loads;
};

int CountReleased(const Rows& rows) {
    return std::ranges::count(rows, "", &MailBundleData::bundle);
}

TEST_F(MailbundleManagerTest, ReadsSingleLinesAndGroups) {
    Load({
        {.id = 1, .bundle = GOLD, .bundleGroup = "[]"},
        {.id = 2, .bundleGroup = R"([{"itemId":1},{"itemId":2}])", .isGroup = true},
        {.id = 3, .bundle = "{broken"},
    });

    EXPECT_EQ(MailbundleManager::GetMailBundle(1).at(0).itemCount, 5);
    EXPECT_EQ(MailbundleManager::GetMailBundle(2).at(1).itemId, 2);
    EXPECT_TRUE(MailbundleManager::GetMailBundle(3).empty());
    EXPECT_TRUE(MailbundleManager::GetMailBundle(4).empty());
}

TEST_F(MailbundleManagerTest, ReadsFiftyRowsAFrameAndOthersOnDemand) {
    const Rows& rows = LoadGoldBundles(120);
    EXPECT_EQ(CountReleased(rows), 50);

    EXPECT_EQ(MailbundleManager::GetMailBundle(119).size(), 1);
    Step();
    EXPECT_EQ(CountReleased(rows), 101);
    Step();
    EXPECT_EQ(CountReleased(rows), 120);
}

TEST_F(MailbundleManagerTest, ANewLoadStopsTheOldPassAndKeepsWhatWasRead) {
    const Rows& oldRows = LoadGoldBundles(60);
    const Rows& newRows = Load({{.id = 0, .bundle = R"({"itemId":7})"}});
    Step();

    EXPECT_EQ(CountReleased(oldRows), 50);
    EXPECT_EQ(CountReleased(newRows), 1);
    EXPECT_EQ(MailbundleManager::GetMailBundle(0).at(0).itemId, 100);
    EXPECT_TRUE(MailbundleManager::GetMailBundle(59).empty());
}

}  // namespace
}  // namespace ember
