/*
 * Checks the texts that the analytics user properties yield for a given state of the player. Tests
 * change the records through the fixture's manager and read a provider's value by its key. The
 * last test goes through FirebaseLogger's registry instead, where the order of registration
 * matters.
 */
#include "app/analytics/FirebaseUserProperty.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ItemType.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

constexpr int64_t GOLD_ID = 100;
constexpr int64_t WEAPON_KEY = 7;
constexpr int64_t WEAPON_ID = 12345;
constexpr int WEAPON_UPGRADE = 4;

/// A player who owns nothing, as the user state that the providers read.
class FirebaseUserPropertyTest : public EngineTest {
protected:
    // The member initialiser of user runs before this body, so the manager is made before the
    // shared tables are set.
    FirebaseUserPropertyTest() { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    // The providers are listed anew and the value is read at the call, so a change to the records
    // shows in the next call. The fallback differs from "-1", which is a real value of some
    // properties.
    static std::string ValueOf(FirebaseUserPropertyKey key) {
        for (const auto& property : AllFirebaseUserProperties()) {
            if (property->key() == key) {
                return property->value();
            }
        }
        return "missing";
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(FirebaseUserPropertyTest, ThereIsOneProviderForEachKeyInTheOrderOfTheKeys) {
    const auto all = AllFirebaseUserProperties();
    const auto keys = EnumValues<FirebaseUserPropertyKey>();
    // The loop uses one index for both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(all.size(), keys.size());
    for (size_t index = 0; index < all.size(); ++index) {
        EXPECT_EQ(all[index]->key(), keys[index]) << index;
    }
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::none), "-1");
}

TEST_F(FirebaseUserPropertyTest, GoldIsWrittenInTheShortNumberForm) {
    // Two decimals are kept at most and a trailing zero is dropped: 1,500 gives 1.5K, not 1.50K.
    // Below a thousand the number stays whole.
    const std::pair<int64_t, std::string> cases[] = {{1'234'567, "1.23M"}, {999, "999"}, {1'500, "1.5K"}};
    PutRows(TableManager::ItemInfoTable(), {{.Id = GOLD_ID, .Type = ItemType::MATERIAL}});
    for (const auto& [gold, expected] : cases) {
        user.Items().SetItem(GOLD_ID, gold);
        EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::currency_0), expected) << gold;
    }
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::currency_3), "0,0,0");
}

TEST_F(FirebaseUserPropertyTest, AnEquippedWeaponIsItsIdModuloTenThousandInHexAndEmptySlotsAreMinusOne) {
    PlayerRecords& records = user.Records();
    records.equipmentMap.Add(WEAPON_KEY, UserEquipmentInfo(WEAPON_KEY, WEAPON_ID, WEAPON_UPGRADE, 0));
    // The slot holds the key of the owned piece, not its item id: WEAPON leads to 7, and 7 in
    // equipmentMap leads to id 12345 and upgrade 4.
    records.equippedEquipmentMap.Add(ItemType::WEAPON, WEAPON_KEY);

    // 12345 modulo 10000 is 2345, which is 929 in hex.
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_10), "929,-1,-1,-1,-1,-1,-1,-1");
    // Upgrades take the same eight slots, but an empty one counts as 0 here, not -1.
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_13), "4,0,0,0,0,0,0,0");
}

TEST_F(FirebaseUserPropertyTest, WithoutASummonedDollOrAGameFlowTheFixedEmptyTextsAreSent) {
    // Nothing to report still fills every place: ten entries here, five for user_status_11 and
    // seven each for user_status_9 and user_status_12.
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_8), "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_11), "-1,-1,-1,-1,-1");
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_6), "-1");
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_7), "-1");
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_9), "-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(ValueOf(FirebaseUserPropertyKey::user_status_12), "0,0,0,0,0,0,0");
}

TEST_F(FirebaseUserPropertyTest, AProviderAlreadyRegisteredForAKeyKeepsIt) {
    // This has to come before RegisterFirebaseUserProperties. Had that call replaced the provider,
    // the 999 gold would be read as "999" instead of "first".
    FirebaseLogger::RegisterUserProperty(FirebaseUserPropertyKey::currency_0, [] { return "first"; });
    user.Items().SetItem(GOLD_ID, 999);
    RegisterFirebaseUserProperties();

    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::currency_0), "first");
    // One key already taken does not keep the same call from registering the others.
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_3),
              "0,0,0,0");
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_14),
              "0,0,0");
}

}  // namespace
}  // namespace ember
