#include <gtest/gtest.h>

#include "player/models/shop/Shop.h"

namespace ember::Player {
namespace {

/// The server writes the sale times; the shop's list reads them for every card.
TEST(ContentShopProductCacheTest, ASaleTimeThatCannotBeReadPutsTheProductOffSale) {
    const ContentShopProductCache readable(
        {.sellStartTimeIsoString = "2026-03-01T09:00:00", .sellEndTimeIsoString = "2026-03-22T09:00:00"});
    EXPECT_EQ(readable.SellStartTime(), DateTime(2026, 3, 1, 9, 0, 0));
    EXPECT_EQ(readable.SellEndTime(), DateTime(2026, 3, 22, 9, 0, 0));

    const ContentShopProductCache spoiled(
        {.sellStartTimeIsoString = "today", .sellEndTimeIsoString = "soon"});
    EXPECT_EQ(spoiled.SellStartTime(), DateTime::MaxValue()) << "starts never";
    EXPECT_EQ(spoiled.SellEndTime(), DateTime::MinValue()) << "has ended always";
}

}  // namespace
}  // namespace ember::Player
