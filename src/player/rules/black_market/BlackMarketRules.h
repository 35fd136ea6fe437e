#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"

namespace ember {

struct BlackMarketInfoData;
struct UserBlackMarketData;
struct UserBlackMarketItemData;

enum class ResetBlackMarketErrorType {
    NONE = 0,
    NOT_ENOUGH_COST = 1
};

enum class BuyBlackMarketItemErrorType {
    NONE = 0,
    INVALID_ITEM = 1,
    NOT_ENOUGH_COST = 2,
    TABLE_ERROR = 3,
    UNKOWN_ERROR = 4,
    SOLD_OUT = 5,
    NOT_OPENED_SLOT = 6,
    /// The market's day has ended: its offers wait for a redraw.
    EXPIRED = 7,
};

/// The black market: nine slots drawn from its table, each bought once, in amethyst or in red gems. An offer
/// lasts the server day on which it was drawn. The first redraw after that is free, any other that day costs
/// dark stones, which the caller takes. A price that cannot be formed is the largest decimal, which no
/// player holds.
class BlackMarketRules : public Rules {
public:
    using Rules::Rules;

    /// A new player's first draw.
    void InitBlackMarket();
    void RefreshBlackMarket();
    /// A slot with id 0 when the table fails.
    UserBlackMarketItemData MakeBlackMarketItem() const;

    int64_t GetRemainResetBlackMarketTime() const;
    bool IsExpiredBlackMarketTime() const { return GetRemainResetBlackMarketTime() == 0; }

    bool CanResetBlackMarket(ResetBlackMarketErrorType& errorType) const;
    /// Draws again; the caller takes the dark stones unless the offer had expired.
    bool ResetBlackMarket(ResetBlackMarketErrorType& errorType);
    void ShowResetBlackMarketErrorNotice(ResetBlackMarketErrorType errorType);

    static Decimal GetBlackMarketOriginalCostValue(int64_t id, int64_t costId);
    /// Whether a player of that level can be drawn the offer: its least and most levels each count above 0.
    static bool IsOfferedAtLevel(const BlackMarketInfoData& row, int level);
    Decimal GetBlackMarketCostValue(int64_t id, int64_t costId) const;

    bool CanBuyBlackMarketItem(int64_t id, int64_t costId, BuyBlackMarketItemErrorType& errorType) const;
    /// True once the spend has started: the slot is paid out when the price is taken, and then, not before,
    /// `onHandedOver` runs. For red gems that is when the backend agrees, and never when it refuses.
    bool BuyBlackMarketItem(int64_t id, int64_t costId, Decimal price, BuyBlackMarketItemErrorType& errorType,
                            std::function<void()> onHandedOver = {});
    void ShowBuyBlackMarketItemErrorNotice(BuyBlackMarketItemErrorType errorType);

    /// True too for a row that is on no slot.
    bool IsSoldOutBlackMarketItem(int64_t id) const;
    int GetOpenedBlackMarketItemCount() const;
    UserBlackMarketData& GetBlackMarketData() const;
    std::vector<UserBlackMarketItemData>& GetBlackMarketItemList() const;
    /// The first slot with the row.
    UserBlackMarketItemData* GetBlackMarketItem(int64_t id) const;
    int GetBlackMarketResetCount() const;

    // The currency that the screen shows prices in, kept on the device.
    static void SetBlackMarketCostId(int64_t costId);
    /// 0 when none was chosen. A choice of blue gems reads as amethyst.
    static int64_t GetBlackMarketCostId();

private:
    /// A snapshot hands the item over without taking the price.
    bool PaysForPurchases() const { return !services.IsSnapshot(); }

    std::optional<UserBlackMarketItemData> DrawSlot(const std::vector<UserBlackMarketItemData>& drawn) const;
    int WeightOf(const BlackMarketInfoData& row) const;
    static Decimal DrawDiscount(const BlackMarketInfoData& row);
    void OnPurchasePaid(int64_t id, const std::function<void()>& onHandedOver);
    void HandOver(int64_t id);
};

}  // namespace ember
