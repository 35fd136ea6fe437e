/*
 * Feeds mail lines into the granting code and mail responses into the list conversion, then checks
 * what reaches the player's records or the resulting list. Grant builds a line from a type, an id
 * and a count and passes it to AddItem, which handles items, equipment and packages differently.
 * Package cases also need store rows and package rows, because the mail names only the package.
 * The remaining cases cover VIP lookup, slot glow and mail expiry.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "player/records/PlayerRecords.h"
#include "player/rewards/MailLists.h"
#include "player/rewards/RewardGrants.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {

namespace {

constexpr int GOLD = GameVariables::GoldItemId;

// The other fields keep their defaults; a test that needs one, such as itemUpgrade, sets it on the
// returned line.
vantel::MailBundleDto Line(MailType type, int itemId, int64_t count) {
    return {.itemId = itemId, .mailType = static_cast<int>(type), .itemCount = count};
}

class RewardsTest : public PlayerTest {
protected:
    void Grant(MailType type, int itemId, int64_t count) {
        GameExtensions::AddItem(state, Line(type, itemId, count), LogSourceType{});
    }
};

TEST_F(RewardsTest, OnlyItemsAreGrantedAsItems) {
    // The item id and count are valid here, so the mail type alone is what makes AddItem leave the
    // records untouched.
    for (const MailType type : {MailType::Soul, MailType::Orb, MailType::Vip, MailType::NewUserGuideEvent}) {
        ExpectNoChange([&] { Grant(type, GOLD, 5); });
    }

    Grant(MailType::Normal, GOLD, 5);
    EXPECT_EQ(CountOf(GOLD), 5);
}

TEST_F(RewardsTest, EquipmentComesPieceByPieceAndNoMoreThanABagHolds) {
    constexpr int WEAPON = 10101;
    vantel::MailBundleDto line = Line(MailType::Normal, WEAPON, 3);
    line.itemUpgrade = 4;
    GameExtensions::AddItem(state, line, LogSourceType{});
    ASSERT_EQ(records.equipmentMap.Count(), 3);
    // A count of 3 becomes three separate records, and each must carry the upgrade of the line.
    for (const UserEquipmentInfo& piece : records.equipmentMap.Values()) {
        EXPECT_EQ(piece.Upgrade, 4);
    }

    // The bag is emptied first, so the number left afterwards comes from this grant alone: the
    // five pieces above the limit are dropped.
    records.equipmentMap.Clear();
    Grant(MailType::Normal, WEAPON, GameVariables::ExpanedMaxEquipmentCount + 5);
    EXPECT_EQ(records.equipmentMap.Count(), GameVariables::ExpanedMaxEquipmentCount);
}

TEST_F(RewardsTest, APackageSellsTheProductOfThePlayersStep) {
    PutRows(TableManager::StoreInfoTable(), {{.Id = 1, .SellItemId = GOLD, .SellItemCount = 10},
                                             {.Id = 2, .SellItemId = GOLD, .SellItemCount = 1000}});
    // Three rows share id 4. The first lists no products and the second lists one without a store
    // row, so both are passed over and the third is used.
    shared.Load(
        "instantPackageData",
        R"([{"id":4,"storeItemIds":[]}, {"id":4,"storeItemIds":[-9]}, {"id":4,"storeItemIds":[1,2]}])");

    // A new player is at the first product, so two packages give 2 * 10 = 20 gold.
    Grant(MailType::PackageItem, 4, 2);
    EXPECT_EQ(CountOf(GOLD), 20);

    // Step 7 lies past the two products, so the last one is sold: 20 + 1000 = 1020.
    records.instantPackageData.dataMap[4].PackageIndex = 7;
    Grant(MailType::PackageItem, 4, 1);
    EXPECT_EQ(CountOf(GOLD), 1020);
}

TEST_F(RewardsTest, AMailOfPackagesGrantsNoMorePackagesThanABagHoldsPieces) {
    // The number of packages granted from one line is capped, which also bounds the work a huge
    // count can cause. The largest int64_t count thus pays for MOST_PACKAGES, and -3 pays for
    // none.
    constexpr int64_t MOST_PACKAGES = GameVariables::ExpanedMaxEquipmentCount;
    const struct {
        double sellCount;
        int64_t packages;
        Decimal granted;
    } cases[] = {
        {10, std::numeric_limits<int64_t>::max(), Decimal(10 * MOST_PACKAGES)},
        {1e10, std::numeric_limits<int64_t>::max(), Decimal(1e10) * MOST_PACKAGES},
        {10, MOST_PACKAGES, Decimal(10 * MOST_PACKAGES)},
        {10, -3, 0},
    };
    shared.Load("instantPackageData", R"([{"id":4,"storeItemIds":[1]}])");
    for (const auto& c : cases) {
        // Gold adds up across grants, so each case must start from an empty item map.
        records.itemMap.Clear();
        PutRows(TableManager::StoreInfoTable(),
                {{.Id = 1, .SellItemId = GOLD, .SellItemCount = c.sellCount}});
        Grant(MailType::PackageItem, 4, c.packages);
        EXPECT_EQ(CountOf(GOLD), c.granted) << c.sellCount << " x " << c.packages;
    }
}

// A VIP reward names its row by position, so the first row is a reward too.
TEST_F(RewardsTest, AVipRewardIsTheRowAtItsPosition) {
    shared.Load("vipData", R"([{"id": 0, "level": 1}, {"id": 1, "level": 2}])");
    const struct {
        int64_t itemId;
        std::optional<int> level;
    } cases[] = {{-1, std::nullopt}, {0, 1}, {1, 2}, {2, std::nullopt}};
    for (const auto& c : cases) {
        // Positions -1 and 2 lie just outside the two rows and give a null pointer, which the
        // check turns into nullopt.
        const vantel::VipData* vip = GameExtensions::FindVipReward(c.itemId);
        EXPECT_EQ(vip ? std::optional(vip->level) : std::nullopt, c.level) << c.itemId;
    }
}

TEST_F(RewardsTest, SlotsGlowFromGradeFour) {
    PutRows(TableManager::ItemInfoTable(), {{.Id = 3, .Grade = 3}, {.Id = 4, .Grade = 4}});
    Node& glow = *Build("<Image/>");

    // The line carries no grade; it is found through the item id, so grade 3 turns the glow off
    // and grade 4 turns it on.
    GameExtensions::SetActiveGlow(glow, Line(MailType::Normal, 3, 1));
    EXPECT_FALSE(glow.ActiveSelf());
    GameExtensions::SetActiveGlow(glow, Line(MailType::Normal, 4, 1));
    EXPECT_TRUE(glow.ActiveSelf());
}

TEST_F(RewardsTest, AMailWithoutAnExpiryLastsAWeek) {
    auto box = Json::Parse<vantel::ResponseMailUnitListDto>(R"({"receivableMails":[
        {"id":9,"createdTime":"2024-01-01T00:00:00Z","clientMailForm":{"bundle":{"message":"Hello"}}}]})");

    std::vector<UserMailInfo> mails;
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(box, mails);

    ASSERT_EQ(mails.size(), 1u);
    // Seven days after midnight UTC on 1 January is midnight UTC on 8 January, kept as Korean
    // time, nine hours ahead.
    EXPECT_EQ(mails[0].EndTime, DateTime(2024, 1, 8, 9).Ticks());
    EXPECT_EQ(mails[0].Message, "Hello");
}

TEST_F(RewardsTest, AMailWhoseDatesCannotBeReadIsLeftOutOfTheList) {
    // An expiry that is present but unreadable does not fall back to a week: mail 1 is dropped, as
    // is mail 2 for its creation time.
    auto box = Json::Parse<vantel::ResponseMailUnitListDto>(R"({"receivableMails":[
        {"id":1,"createdTime":"2024-01-01T00:00:00Z","expiredTime":"soon"},
        {"id":2,"createdTime":"yesterday"},
        {"id":3,"createdTime":"2024-01-01T00:00:00Z","expiredTime":"2024-01-02T00:00:00Z"}]})");

    std::vector<UserMailInfo> mails;
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(box, mails);

    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].PublicMailId, 3);
}

TEST_F(RewardsTest, AMailCreatedInTheCalendarsLastWeekLastsToItsEndAndLeavesTheRestListed) {
    // A week from 30 December 9999 would pass the last date, so the end is capped. The second mail
    // shows that the conversion carries on after such an entry.
    auto box = Json::Parse<vantel::ResponseMailUnitListDto>(R"({"receivableMails":[
        {"id":1,"createdTime":"9999-12-30T00:00:00Z"},
        {"id":2,"createdTime":"2024-01-01T00:00:00Z","expiredTime":"2024-01-02T00:00:00Z"}]})");

    std::vector<UserMailInfo> mails;
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(box, mails);

    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].EndTime, DateTime::MaxValue().Ticks());
    EXPECT_EQ(mails[1].PublicMailId, 2);
}

}  // namespace

}  // namespace ember
