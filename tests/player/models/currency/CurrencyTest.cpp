/*
 * Checks how the currency table is indexed once loaded: by key, by shared type and by the obtain
 * fields. The fixture installs a small table but leaves Currency::Init to each test, so the state
 * before the load can be tested too. Init reads whatever table is installed when it runs, so a
 * test that swaps tables does so first.
 */
#include <gmock/gmock.h>

#include "player/models/currency/Currency.h"
#include "player/ports/FeatureModels.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using Player::Currency;
using vantel::CurrencyType;

class CurrencyTest : public EngineTest {
protected:
    CurrencyTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"currencyData", R"([{"key":101,"currencyType":1,"tradeAble":true},{"key":102,"currencyType":1},
                                  {"key":200,"currencyType":2,"obtainType":1,"obtainParams":[7]}])"}}));
    }

    // Takes the key of a currency, not a type number, and returns the keys of its whole type. The
    // lookup is dereferenced unchecked, so the key must have a row.
    static std::vector<int> KeysOfType(int id) {
        std::vector<int> keys;
        for (const Player::CurrencyCache* cache : *Currency::GetCurrencyDataByCurrencyType(id)) {
            keys.push_back(cache->Key());
        }
        return keys;
    }
};

TEST_F(CurrencyTest, NothingIsACurrencyBeforeTheLoad) {
    EXPECT_EQ(Currency::GetCurrencyCache(101), nullptr);
    EXPECT_EQ(Currency::GetCurrencyDataByCurrencyType(101), nullptr);
}

TEST_F(CurrencyTest, CurrenciesOfOneTypeComeTogether) {
    Currency::Init();
    // Loading twice must not list a row twice; ElementsAre below would see the duplicates.
    Currency::Init();

    EXPECT_THAT(KeysOfType(102), ElementsAre(101, 102));
    EXPECT_THAT(KeysOfType(200), ElementsAre(200));
    EXPECT_EQ(Currency::GetCurrencyDataByCurrencyType(5), nullptr);

    const Player::CurrencyCache& box = *Currency::GetCurrencyCache(200);
    EXPECT_EQ(box.ObtainType(), vantel::ObtainType::RandomBox);
    EXPECT_THAT(box.ObtainParams(), ElementsAre(7));
    EXPECT_TRUE(Currency::IsTradeAbleItem(101));
    // Row 102 leaves tradeAble out, which reads as false.
    EXPECT_FALSE(Currency::IsTradeAbleItem(102));
    EXPECT_FALSE(Currency::IsTradeAbleItem(5));
}

TEST_F(CurrencyTest, EachGoodThatTheShippedTableFilesUnderOneClassIsAloneInIt) {
    const auto shipped = SharedTables();
    vantel::VantelStaticData::Get().SetShared(shipped);
    Currency::Init();

    int goods = 0;
    for (const vantel::CurrencyData& row : shipped->currencyData) {
        if (row.currencyType == CurrencyType::ETC) {
            EXPECT_THAT(KeysOfType(row.key), ElementsAre(row.key));
            ++goods;
        }
    }
    // Without this floor, a table with no ETC rows would pass with nothing compared.
    EXPECT_GE(goods, 13);
}

TEST_F(CurrencyTest, AMailedBoxIsTakenAsItsCurrencyRowSaysAndAnyOtherItemAsNone) {
    Currency::Init();
    EXPECT_EQ(FeatureModels::CurrencyObtainTypeOf(200), static_cast<int>(vantel::ObtainType::RandomBox));
    EXPECT_EQ(FeatureModels::CurrencyObtainTypeOf(101), static_cast<int>(vantel::ObtainType::Normal));
    EXPECT_EQ(FeatureModels::CurrencyObtainTypeOf(5), std::nullopt);
}

}  // namespace
}  // namespace ember
