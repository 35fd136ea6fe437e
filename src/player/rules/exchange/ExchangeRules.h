#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"

namespace ember {

NAMED_ENUM(AddExchangeErrorType,
    NONE = 0,
    DONT_HAVE_EQUIPMENT = 1,
    IS_LOCKED = 2,
    MAX_REGISTER_COUNT = 3,
    IS_EQUIPPED = 4,
);

/// The counter at which the player sells equipment for blue gems, with no server involved. A listed piece
/// leaves the inventory at once; once its waiting time is over the listing counts as sold, and its price is
/// collected. The monthly pass shortens the wait, allows more listings and adds to the proceeds.
///
/// The price of a piece is also what disassembly and the collection rewards are reckoned from.
class ExchangeRules : public Rules {
public:
    static constexpr int64_t TORCH_PASS_ITEM_ID = 90001;

    using Rules::Rules;

    // Prices
    /// 0 below +5.
    Decimal GetExchangeBasePrice(int64_t itemId, int upgrade) const;
    /// The percent that the piece's options add.
    static Decimal GetCraftingStatValue(const UserEquipmentInfo& piece);
    /// 0 for a piece that is not held.
    Decimal GetUserEquipmentExchangePrice(int64_t dbKey) const;

    // Listings
    int GetMaxExchangeRegisterCount() const;
    bool IsExchangeItemEnd(const UserExchangeItemInfo& listing) const;
    /// Those that are not yet sold.
    int GetRegisteredExchangeItemCount() const;

    bool CanAddExchangeItem(int64_t dbKey, AddExchangeErrorType& error) const;
    /// An instant listing is sold at once.
    bool AddExchangeItem(int64_t dbKey, Decimal sellPrice, bool isInstant, AddExchangeErrorType& error);
    void ShowAddExchangeErrorNotice(AddExchangeErrorType error) const;

    /// Absent when there is no such listing.
    std::optional<UserExchangeItemInfo> RemoveExchangeItem(int64_t exchangeDBKey);
    /// Puts the piece back into the inventory as it was. The screen refuses this for a sold listing.
    void CancelExchangeItem(int64_t exchangeDBKey);
    /// Pays a sold listing and takes it off.
    bool ReceiveExchangeReward(int64_t exchangeDBKey, Decimal& proceeds);

    bool HasTorchPass() const;
    std::vector<UserExchangeItemInfo>& GetExchangeItemInfoList();

private:
    const UserExchangeItemInfo* FindListing(int64_t exchangeDBKey) const;
    int64_t EndTimeOf(const UserEquipmentInfo& piece, int64_t now) const;
};

}  // namespace ember
