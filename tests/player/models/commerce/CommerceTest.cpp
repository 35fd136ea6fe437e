/*
 * Checks the marketplace model: its filters, the settings and categories read from tables, single
 * listings built from JSON, and the requests that buy, cancel, settle, register and list. The
 * Commerce functions keep their results in static fields, which the tests read after awaiting a
 * call. Answers are scripted per address before the call, and a later Answer for the same address
 * replaces the earlier one. What was sent is read back from the network, which also shows whether
 * the orb list was asked for again.
 */
#include <gmock/gmock.h>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ItemType.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int TICKET = 20203;
constexpr int GOLD = 100;

class CommerceTest : public SessionTest {
protected:
    // The tables hold one orb row, so orb id 1 lies past the end, and the second commerce entry
    // has no enable flag, which makes it a closed one.
    CommerceTest() {
        VantelStaticData::Get().SetShared(SharedTables({
            {"orbData", R"([{"id": 0, "grade": 2, "orbType": 0}])"},
            {"orbUpgradeData", R"([{"id": 0, "grade": 2, "orbType": 0, "firstEnchantCount": 3}])"},
            {"commerceConstData", R"({"commission": 0.1, "registerFeeRate": 0.05, "isServiceStore": true})"},
            {"commerceBigCategoryData",
             R"([{"bigCategoryId": 1, "middleCategoryIds": [11], "enable": true}])"},
            {"commerceMiddleCategoryData", R"([{"middleCategoryId": 11, "commerceIds": [1, 2]}])"},
            {"commerceData", R"([{"id": 1, "objectId": 0, "objectType": 0, "enable": true},
                                 {"id": 2, "objectId": 20203, "objectType": 1}])"},
        }));
        network->Answer("/orb/7/", R"({"orbList":[]})");
        // Gold is the only item given a row here. Its grade of 3 enters the sorting order, while
        // currency 0 has no row and adds no grade.
        PutRows(TableManager::ItemInfoTable(), {{.Id = GOLD, .Type = ItemType::COST, .Grade = 3}});
    }

    // Fields that the JSON leaves out keep the defaults of the record, so a test names only what
    // it is about.
    static CommerceProductCache Listing(std::string_view json) {
        return CommerceProductCache(Json::Parse<CommerceProductDto>(json));
    }

    /// Universal time, as the server writes it, that far from the server's now.
    static std::string UtcFromNow(TimeSpan offset) {
        // Korean time is nine hours ahead of universal time, so the offset is added to the Korean
        // now and nine hours are taken off: 09:30 in Korea is written as 00:30.
        const DateTime kst = TimeManager::ServerTimeKstNow() + offset;
        return GameExtensions::ToIsoString((kst - TimeSpan::FromHours(9)).WithKind(DateTimeKind::Utc));
    }

    size_t OrbListsAsked() const { return network->Sent("/orb/7/").size(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

// The bounds are inclusive, so 0 to 8 gives nine levels and 3 to 3 gives one. The full range 0 to
// 9 gives an empty list, and so does the reversed 5 to 2, while the bounds themselves are stored
// as given.
TEST_F(CommerceTest, TheEnchantFilterListsTheRangeAndLeavesTheFullRangeEmpty) {
    struct Case {
        int min;
        int max;
        std::vector<int> levels;
    };
    for (const Case& c :
         {Case{0, 9, {}}, Case{0, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, Case{3, 3, {3}}, Case{5, 2, {}}}) {
        Commerce::UpdateEnchantLevelFilter(c.min, c.max);
        EXPECT_EQ(*Commerce::EnchantLevelFilter, c.levels) << c.min << " to " << c.max;
        EXPECT_EQ(*Commerce::MinEnchantLevel, c.min);
        EXPECT_EQ(*Commerce::MaxEnchantLevel, c.max);
    }
    Commerce::UpdateRarityFilter({2, 3});
    // A second update replaces the first choice and does not add to it.
    Commerce::UpdateRarityFilter({4});
    EXPECT_THAT(*Commerce::RarityFilter, ElementsAre(4));
}

TEST_F(CommerceTest, TheSettingsAndCategoriesComeFromTheTablesOnce) {
    // Commission returns the share that is left after the cut, 1 - 0.1 = 0.9, while the fee rate
    // comes back as the table has it.
    EXPECT_FLOAT_EQ(Commerce::Commission(), 0.9f);
    EXPECT_FLOAT_EQ(Commerce::RegisterFeeRate(), 0.05f);
    EXPECT_TRUE(Commerce::IsServiceStore());
    Commerce::Init();
    // The repeated call must not append the rows again, or the sizes below would double.
    Commerce::Init();
    EXPECT_THAT(*Commerce::BigCategoryCaches, SizeIs(1));
    EXPECT_THAT(*Commerce::CommerceListCaches, SizeIs(2));
    EXPECT_FALSE(Commerce::GetCommerceListCache(2).Enable())
        << "a closed entry is kept for the screens to skip";
    EXPECT_EQ(Commerce::GetCommerceListCache(2).ObjectId(), TICKET);
    // An id without a row throws, unlike a closed entry, which is found.
    EXPECT_ANY_THROW(Commerce::GetCommerceListCache(3));
}

TEST_F(CommerceTest, AListingIsAnOrbByItsNegativeKeyAndReadsItsTimesInKoreanTime) {
    const CommerceProductCache currency = Listing(R"({"currencyKey": 0, "totalCount": 3})");
    EXPECT_FALSE(currency.GetOrbCache());
    EXPECT_EQ(currency.SortingOrder(), 3'000'000) << "no item row: the count and the key alone";
    // The count weighs a million, the grade a hundred thousand and the key one: 2 * 1,000,000 + 3
    // * 100,000 + 100 = 2,300,100.
    EXPECT_EQ(Listing(R"({"currencyKey": 100, "totalCount": 2})").SortingOrder(), 2'300'100);
    EXPECT_FALSE(currency.IsBuy());
    // A listing without a buy time reports the server's now, so IsBuy is the way to tell that
    // nothing was bought. The equality needs a server clock that stands still between the two
    // reads.
    EXPECT_EQ(currency.BuyTime(), TimeManager::ServerTimeKstNow());

    const CommerceProductCache orb =
        Listing(R"({"currencyKey": -1, "orb": {"orbId": 0, "enchantLevel": 2}})");
    ASSERT_TRUE(orb.GetOrbCache());
    EXPECT_TRUE(orb.IsOrb());
    EXPECT_FALSE(Listing(R"({"currencyKey": -1, "orb": {"orbId": 1}})").GetOrbCache()) << "past the orb rows";
    // A negative key alone is not enough; without the orb's own record there is no orb cache.
    EXPECT_FALSE(Listing(R"({"currencyKey": -1})").GetOrbCache());

    const std::string later = UtcFromNow(TimeSpan::FromMinutes(1));
    const std::string earlier = UtcFromNow(-TimeSpan::FromMinutes(1));
    const CommerceProductCache waiting = Listing(R"({"releaseTime": ")" + later + R"(", "closeTime": ")" +
                                                 later + R"(", "buyTime": ")" + earlier + R"("})");
    // IsRelease means that the release time still lies ahead, whereas IsClose and IsBuy mean that
    // their time has passed. The same later time therefore makes the first true and the second
    // false.
    EXPECT_TRUE(waiting.IsRelease());
    EXPECT_FALSE(waiting.IsClose());
    EXPECT_TRUE(waiting.IsBuy());
    EXPECT_EQ(waiting.ReleaseTime(), GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(later)));
    EXPECT_FALSE(Listing(R"({"releaseTime": ")" + earlier + R"("})").IsRelease());
}

TEST_F(CommerceTest, AListingTimeThatCannotBeReadCountsAsAnEmptyOne) {
    // The settle time has the right shape but names a day that does not exist, so a check of the
    // format alone would let it through.
    const CommerceProductCache unreadable = Listing(
        R"({"releaseTime": "soon", "closeTime": "soon", "buyTime": "soon", "settleTime": "2026-02-30T00:00:00Z"})");
    EXPECT_FALSE(unreadable.IsRelease());
    EXPECT_FALSE(unreadable.IsClose());
    EXPECT_FALSE(unreadable.IsBuy());
    EXPECT_FALSE(unreadable.IsSettle());
    EXPECT_LE(unreadable.CloseTime(), TimeManager::ServerTimeKstNow());
}

// Past 2,147 listings the weighted count passes what an int holds.
TEST_F(CommerceTest, MoreListingsSortFirstAtAnyCount) {
    // With gold's grade and key, 2,147 listings weigh 2,147,300,100, just under the int limit of
    // 2,147,483,647, and 2,148 weigh 2,148,300,100, which is over it. The sum has to be made in a
    // wider type or the order would flip.
    const struct {
        int more;
        int fewer;
    } cases[] = {{3, 2}, {2'148, 2'147}, {3'000, 100}, {2'000'000, 1'000'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.more);
        const auto listing = [](int count) {
            return Listing(R"({"currencyKey": 100, "totalCount": )" + std::to_string(count) + "}");
        };
        EXPECT_GT(listing(c.more).SortingOrder(), listing(c.fewer).SortingOrder());
    }
}

// No password and an empty one give the same body, with the field left out altogether.
TEST_F(CommerceTest, APurchaseSendsThePasswordOnlyWhenThereIsOne) {
    const CommerceProductCache listing = Listing(R"({"exchangeUuid": "u1"})");
    Await(listing.TryPurchase());
    Await(listing.TryPurchase(""));
    Await(listing.TryPurchase("123456"));
    const std::vector<HttpRequest> sent = network->Sent("/object/purchase/");
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_EQ(sent[0].body, R"({"exchangeUuid":"u1"})");
    EXPECT_EQ(sent[1].body, R"({"exchangeUuid":"u1"})");
    EXPECT_EQ(sent[2].body, R"({"exchangeUuid":"u1","password":"123456"})");

    // Settling sends a list of ids even for a single listing.
    Await(listing.Settle());
    EXPECT_EQ(network->Sent("/object/settlement/").back().body, R"({"exchangeUuids":["u1"]})");
}

TEST_F(CommerceTest, ACancellationGivesBackOnlyWhatTheServerTookBack) {
    const CommerceProductCache tickets = Listing(R"({"exchangeUuid": "u1", "currencyKey": 100,
                                                     "objectRegisteredAmount": 4})");
    network->Answer("/registration-cancel/", R"({"successCode": 1})");
    Await(tickets.CancelProductRegister());
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 0);

    // An answer without a success code counts as success, so the four registered pieces return to
    // the local item count.
    network->Answer("/registration-cancel/", R"({})");
    Await(tickets.CancelProductRegister());
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 4);
    EXPECT_EQ(OrbListsAsked(), 0u);

    // An orb has no count to add to. The list is loaded again instead, and the item count stays at
    // 4.
    Await(Listing(R"({"exchangeUuid": "u2", "currencyKey": -1})").CancelProductRegister());
    EXPECT_EQ(OrbListsAsked(), 1u) << "an orb comes back on the server";
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 4);
}

TEST_F(CommerceTest, TheListsTakeTheirAnswerAndTheCountersOnlyTheirs) {
    network->Answer("/object/list",
                    R"({"objects":[{"id":1},{"id":2}],"secretBuyCount":2,"secretBuyCountLimit":5,
                                        "secretSellCount":9})");
    Await(Commerce::AsyncGetCommerceProductList({}, {}, {}, {}, "ASC", 1, 10, {}, {}, {}));
    EXPECT_THAT(*Commerce::CommerceCaches, SizeIs(2));
    EXPECT_EQ(*Commerce::secretBuyCount, 2);
    // This answer also carries a sell count of 9, but the product list takes only the buy counters
    // from it.
    EXPECT_EQ(*Commerce::secretSellCount, 0);

    network->Answer("/object/list", R"({"objects":[],"secretBuyCount":3})");
    // Asks the same address as the product list but must leave the two listings alone, though the
    // answer holds none.
    Await(Commerce::AsyncUpdateSecretBuyInfo());
    EXPECT_THAT(*Commerce::CommerceCaches, SizeIs(2)) << "only the counters";
    EXPECT_EQ(*Commerce::secretBuyCount, 3);
    // The brackets are percent-encoded: %5b0%5d is [0].
    EXPECT_NE(network->Sent("/object/list").back().url.find("objectTypes=%5b0%5d&orbTypes=%5b0%5d"),
              std::string::npos);

    network->Answer("/object/me/", R"({"objects":[{"id":3}],"secretSellCount":1,"secretSellCountLimit":3})");
    Await(Commerce::AsyncGetCommerceMyRegisteredProduct());
    EXPECT_THAT(*Commerce::MyCommerceCaches, SizeIs(1));
    EXPECT_EQ(*Commerce::secretSellCountLimit, 3);

    // A refused answer leaves what was there.
    network->Answer("/object/record/me", R"({"objects":[{"id":4}]})");
    Await(Commerce::AsyncGetMyCommerceTransactionDetail());
    network->Answer("/object/record/me", R"({"successCode":1})");
    Await(Commerce::AsyncGetMyCommerceTransactionDetail());
    EXPECT_THAT(*Commerce::HistoryCommerceCaches, SizeIs(1));
    // An accepted empty list does clear the history, in contrast to the refusal above.
    Commerce::UpdateHistoryCommerceProductList({});
    EXPECT_THAT(*Commerce::HistoryCommerceCaches, IsEmpty());
}

// The orb list is asked for once whether or not the server accepts the registration.
TEST_F(CommerceTest, ARegistrationReloadsTheOrbsEvenWhenRefused) {
    network->Answer("/object/registration/", R"({"successCode":1})");
    EXPECT_FALSE(Await(Commerce::AsyncCommerceRegisterProduct(1, TICKET, 100, 1, 0, "")).IsSuccess());
    EXPECT_EQ(OrbListsAsked(), 1u);
}

}  // namespace
}  // namespace ember::Player
