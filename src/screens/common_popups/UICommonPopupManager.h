#pragma once

#include <cstdint>
#include <functional>

namespace ember {

enum class StoreItemType;

/// Sends a player who lacks something to where it is sold: each question's yes opens the store popup that
/// sells it. Nothing is bought here.
class UICommonPopupManager {
public:
    /// The red gem leads to the gem store; any other currency to the time deals, and then `onClose` is not
    /// used. Nothing is asked about an item without a row.
    static void ShowCurrencyStoreConfirmPopup(int64_t itemId, std::function<void()> onClose = {});
    static void ShowRedgemStoreConfirmPopup(std::function<void()> onClose = {});
    /// For materials that the normal store sells.
    static void ShowNormalStoreConfirmPopup(int64_t itemId, std::function<void()> onClose = {});
    static void ShowStorePopup(StoreItemType type, std::function<void()> onClose = {});
};

}  // namespace ember
