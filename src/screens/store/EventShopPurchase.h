#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "sdk/cloud/CloudRecords.h"
#include "tables/shared/ResetType.h"
#include "tables/types/LogSourceType.h"

// The event shops that sell for a currency through the backend: how many units one purchase may take, and
// the purchase itself, which the device pays only once the server has sold.
namespace ember::EventShopPurchase {

/// What a product with a limit has left of it; one without takes `unlimitedMost`.
int QuantityLimit(vantel::ResetType sellType, int sellCount, int bought, int unlimitedMost);
/// The most units, up to `limit`, whose whole price the player holds; at least one.
int MaxQuantity(int64_t priceItemId, int unitPrice, int limit);

struct Order {
    int64_t productId = 0;
    int64_t priceItemId = 0;
    int unitPrice = 0;
    int quantity = 0;
    LogSourceType source{};
    /// The name that the red-gem purchase is logged under.
    std::string analyticsName;
    /// A price in a currency that only the save counts reaches the server with the item record after the
    /// sale.
    bool uploadsLocalSpend = false;
};

/// Sends the purchase of the paid order.
using Post = std::function<Task<vantel::ResponseSuccessCodeBase>()>;

/// The success code of a purchase that never reached the server.
inline constexpr int NOT_SENT_CODE = 1;

/// Has the server sell, then takes the price and logs a sale for red gems. A refusal takes nothing. Input
/// stays locked until the answer.
Task<vantel::ResponseSuccessCodeBase> PayAndPost(Order order, Post post);

}  // namespace ember::EventShopPurchase
