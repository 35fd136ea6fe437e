/*
 * Exercises the shock troop's storage list, its combine counter, its mark colours and the grade of
 * a stored entry. Storage answers are queued on the fake network and awaited through ShockTroop's
 * static calls, and the results are then read from the static caches those calls fill. The mark
 * and grade tests send no request: they put rows into the shared and local tables before asking
 * the model. The tables and the user's package progress therefore have to be in place before the
 * model is read.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/types/MailType.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using namespace testing;

// One combine of three is used. The first entry has no expiry and the second has a UTC one, so the
// same answer serves both the count test and the expiry test.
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
    // The sort key is the object type times 100,000 plus the object id: 11 * 100,000 + 3 =
    // 1,100,003.
    EXPECT_EQ(ShockTroop::ShockTroopStorageCaches->at(1).itemOrder(), 1'100'003);
    // The maximum less the count: 3 - 1 = 2.
    EXPECT_EQ(ShockTroop::LeftCombineCount(), 2);

    // A non-zero success code marks a refusal. Its body still carries a count of 9 and an empty
    // storage, so a model that copied the body before looking at the code would fail the next
    // checks.
    network->Answer("/combine/", R"({"successCode": 4, "combineCount": 9, "storage": []})");
    EXPECT_EQ(Await(ShockTroop::AsyncShockTroopStorageCombine()).successCode, 4);
    EXPECT_THAT(*ShockTroop::ShockTroopStorageCaches, SizeIs(2));
    EXPECT_EQ(*ShockTroop::CombineCount, 1);

    // Without a success code the answer counts as successful, and its empty list replaces the two
    // entries. The count of 5 exceeds the maximum of 3, so the combines left stop at 0 instead of
    // reading -2.
    network->Answer("/combine/", R"({"combineCount": 5, "maxCombineCount": 3, "storage": []})");
    Await(ShockTroop::AsyncShockTroopStorageCombine());
    EXPECT_THAT(*ShockTroop::ShockTroopStorageCaches, IsEmpty());
    EXPECT_EQ(ShockTroop::LeftCombineCount(), 0);
}

TEST_F(ShockTroopModelTest, TheOrderOfAnEntryOfHugeKindOrIdStaysWithinAnInt) {
    // Kind times 100,000 leaves the range of int at both ends here. The key must saturate at the
    // limits, because a wrapped value would sort the entry to the wrong end of the list.
    network->Answer("/shock-troop-storage/7/", R"({"storage": [
        {"storageId": 1, "objectType": 2147483647, "objectId": 2147483647, "amount": 1, "expiredTime": ""},
        {"storageId": 2, "objectType": -2147483648, "objectId": -2147483648, "amount": 1, "expiredTime": ""}]})");
    Await(ShockTroop::AsyncGetShockTroopStorageList());
    ASSERT_THAT(*ShockTroop::ShockTroopStorageCaches, SizeIs(2));
    EXPECT_EQ(ShockTroop::ShockTroopStorageCaches->at(0).itemOrder(), std::numeric_limits<int>::max());
    EXPECT_EQ(ShockTroop::ShockTroopStorageCaches->at(1).itemOrder(), std::numeric_limits<int>::min());
}

TEST_F(ShockTroopModelTest, AnEntryWithoutExpiryHasNoTimeLeftAndAnotherCountsToItsKoreanExpiry) {
    network->Answer("/shock-troop-storage/7/", STORAGE);
    Await(ShockTroop::AsyncGetShockTroopStorageList());
    const ShockTroopStorageCache& unlimited = ShockTroop::ShockTroopStorageCaches->at(0);
    // An empty expiry leaves about zero time, not a huge span. The second of tolerance allows for
    // a result taken from a running clock.
    EXPECT_LE(std::abs(unlimited.LeftTimeUntilExpiredTime().TotalSeconds()), 1);
    const ShockTroopStorageCache& dated = ShockTroop::ShockTroopStorageCaches->at(1);
    // The server writes UTC while the model holds Korean time, nine hours ahead, so midnight UTC
    // reads as 09:00 of the same day.
    EXPECT_EQ(dated.ExpiredTime(), GameExtensions::ConvertUtcToKST(DateTime::Parse("2030-01-01T00:00:00Z")));
    EXPECT_GT(dated.LeftTimeUntilExpiredTime().TotalSeconds(), 0);
}

TEST_F(ShockTroopModelTest, TheMarkMapIsBuiltFromTheTableWhateverTheTroop) {
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"shockTroopMarkData",
         R"([{"id": 1, "markType": 0, "markIndex": 0}, {"id": 2, "markType": 3, "valueKey": "#FF0000"},
                                   {"id": 3, "markType": 3, "valueKey": "#00FF00"}])"},
    }));
    // An empty troop answer is enough, since the marks come from the table alone. The table must
    // be shared before this call.
    ShockTroop::Init({});
    // The argument is a position among the rows of mark type 3, not a row id: 0 finds row 2 and 1
    // finds row 3. Positions outside those two rows give null.
    ASSERT_NE(ShockTroop::ColorAt(0), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(0)->valueKey, "#FF0000");
    ASSERT_NE(ShockTroop::ColorAt(1), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(1)->valueKey, "#00FF00");
    EXPECT_EQ(ShockTroop::ColorAt(2), nullptr);
    EXPECT_EQ(ShockTroop::ColorAt(-1), nullptr);
    EXPECT_THAT(ShockTroop::ShockTroopMarkMap->at(vantel::GuildMarkType::Background), SizeIs(1));
}

TEST_F(ShockTroopModelTest, AnEntrysGradeIsItsItemsOrThatOfThePackagesStepClampedToItsList) {
    // Doubles as the package's table id and as the object id of the entry, which is how the entry
    // finds both its steps and the user's progress.
    constexpr int PACKAGE = 3;
    UserInfoManager& user = *Make<UserInfoManager>();
    // Item 9001 has grade 3 and item 9002 has grade 5. The store rows lead to them, so a package
    // step resolves from store item to sold item to grade.
    PutRows(TableManager::ItemInfoTable(), {{.Id = 9001, .Grade = 3}, {.Id = 9002, .Grade = 5}});
    PutRows(TableManager::StoreInfoTable(),
            {{.Id = 801, .SellItemId = 9001}, {.Id = 802, .SellItemId = 9002}});
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"instantPackageData", R"([{"id": 3, "storeItemIds": [801, 802]}])"}}));
    const auto entry = [](MailType type, int id) {
        return ShockTroopStorageCache({.objectType = static_cast<int>(type), .objectId = id});
    };

    EXPECT_EQ(entry(MailType::Normal, 9002).GetGrade(), 5);
    EXPECT_EQ(entry(MailType::Normal, 12345678).GetGrade(), 0);
    // Item 9002 does exist with grade 5, so the 0 comes from the mail type: the id of a soul is
    // not looked up among the items.
    EXPECT_EQ(entry(MailType::Soul, 9002).GetGrade(), 0);
    EXPECT_EQ(entry(MailType::Orb, 12345678).GetGrade(), 0) << "an orb that the tables no longer hold";
    const struct {
        int packageIndex;
        int grade;
    } steps[] = {{0, 3}, {1, 5}, {7, 5}, {-2, 3}};
    // Index 0 leads through store item 801 to grade 3 and index 1 through 802 to grade 5. Index 7
    // is held to the last step and -2 to the first, so progress outside the list still gives a
    // grade.
    for (const auto& [packageIndex, grade] : steps) {
        user.InstantPackages().UserInstantPackageDataDic().Set(PACKAGE,
                                                               {.ID = PACKAGE, .PackageIndex = packageIndex});
        EXPECT_EQ(entry(MailType::PackageItem, PACKAGE).GetGrade(), grade) << packageIndex;
    }
}

}  // namespace
}  // namespace ember::Player
