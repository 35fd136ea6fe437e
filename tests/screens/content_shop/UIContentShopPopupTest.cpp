#include <gtest/gtest.h>

#include "screens/content_shop/UIContentShopPopup.h"

namespace ember {
namespace {

using Player::ContentShopProductCache;

ContentShopProductCache Product(int costValue, int resetType, int maxCount, int bought) {
    return ContentShopProductCache({.costValue = costValue,
                                    .purchaseResetType = resetType,
                                    .maxPurchaseCount = maxCount,
                                    .currentPurChaseCount = bought});
}

TEST(UIContentShopPopupTest, TheMostUnitsAreWhatTheBalanceAndTheLimitLeave) {
    constexpr int64_t BEYOND_32_BITS = int64_t{5'000'000'000};
    struct Case {
        ContentShopProductCache product;
        int64_t owned;
        int expected;
    };
    const Case cases[] = {
        {Product(100, 1, 5, 2), 1'000, 3},
        {Product(100, 1, 5, 2), 250, 2},
        {Product(100, 0, 0, 7), 1'000, 10},
        {Product(0, 0, 0, 0), 1'000, 0},
        {Product(100, 1, 5, 5), 1'000, 0},
        // A balance past 32 bits is neither cut to a negative count nor wrapped.
        {Product(1, 1, 3, 0), BEYOND_32_BITS, 3},
        {Product(2, 0, 0, 0), BEYOND_32_BITS, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIContentShopPopup::MaxUnits(c.product, c.owned), c.expected) << c.owned;
    }
}

}  // namespace
}  // namespace ember
