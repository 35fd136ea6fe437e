#include <gmock/gmock.h>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace testing;

constexpr const char* STORAGE = R"({"combineCount": 1, "maxCombineCount": 3, "storage": [
    {"storageId": 4, "objectType": 0, "objectId": 20129, "amount": 5, "expiredTime": ""},
    {"storageId": 5, "objectType": 11, "objectId": 3, "amount": 1, "expiredTime": "2030-01-01T00:00:00Z"}]})";

/// The storage as the troop's screens read it, kept only from successful answers.
class ShockTroopModelTest : public SessionTest {};

TEST_F(ShockTroopModelTest, TheStorageAndItsCountsFollowOnlyASuccessfulAnswer) {
    network->Answer("/shock-troop-storage/7/", STORAGE);
    Await(ShockTroop::AsyncGetShockTroopStorageList());
    ASSERT_THAT(*ShockTroop::ShockTroopStorageCaches, SizeIs(2));
    EXPECT_EQ(ShockTroop::ShockTroopStorageCaches->at(1).StorageId(), 5);
    EXPECT_EQ(ShockTroop::ShockTroopStorageCaches->at(1).itemOrder(), 1'100'003);
    EXPECT_EQ(ShockTroop::LeftCombineCount(), 2);

    network->Answer("/combine/", R"({"successCode": 4, "combineCount": 9, "storage": []})");
    EXPECT_EQ(Await(ShockTroop::AsyncShockTroopStorageCombine()).successCode, 4);
    EXPECT_THAT(*ShockTroop::ShockTroopStorageCaches, SizeIs(2));
    EXPECT_EQ(*ShockTroop::CombineCount, 1);

    network->Answer("/combine/", R"({"combineCount": 5, "maxCombineCount": 3, "storage": []})");
    Await(ShockTroop::AsyncShockTroopStorageCombine());
    EXPECT_THAT(*ShockTroop::ShockTroopStorageCaches, IsEmpty());
    EXPECT_EQ(ShockTroop::LeftCombineCount(), 0);
}

TEST_F(ShockTroopModelTest, AnEntryWithoutExpiryHasNoTimeLeftAndAnotherCountsToItsKoreanExpiry) {
    network->Answer("/shock-troop-storage/7/", STORAGE);
    Await(ShockTroop::AsyncGetShockTroopStorageList());
    const ShockTroopStorageCache& unlimited = ShockTroop::ShockTroopStorageCaches->at(0);
    EXPECT_LE(std::abs(unlimited.LeftTimeUntilExpiredTime().TotalSeconds()), 1);
    const ShockTroopStorageCache& dated = ShockTroop::ShockTroopStorageCaches->at(1);
    EXPECT_EQ(dated.ExpiredTime(), GameExtensions::ConvertUtcToKST(DateTime::Parse("2030-01-01T00:00:00Z")));
    EXPECT_GT(dated.LeftTimeUntilExpiredTime().TotalSeconds(), 0);
}

TEST_F(ShockTroopModelTest, TheMarkMapIsBuiltFromTheTableWhateverTheTroop) {
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"shockTroopMarkData",
         R"([{"id": 1, "markType": 0, "markIndex": 0}, {"id": 2, "markType": 3, "valueKey": "#FF0000"},
                                   {"id": 3, "markType": 3, "valueKey": "#00FF00"}])"},
    }));
    ShockTroop::Init({});
    ASSERT_NE(ShockTroop::ColorAt(0), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(0)->valueKey, "#FF0000");
    ASSERT_NE(ShockTroop::ColorAt(1), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(1)->valueKey, "#00FF00");
    EXPECT_EQ(ShockTroop::ColorAt(2), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(-1), nullptr);
    EXPECT_THAT(ShockTroop::ShockTroopMarkMap->at(vantel::GuildMarkType::Background), SizeIs(1));
}

}  // namespace
}  // namespace ember::Player
