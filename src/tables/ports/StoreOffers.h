#pragma once

#include <cstdint>

namespace ember {

// The questions that lead a player who lacks a currency to where it is sold.

/// `UICommonPopupManager::ShowCurrencyStoreConfirmPopup`, without a close callback.
void OfferCurrencyStore(int64_t itemId);
/// `CommonGame::ShowShortCutToRedGemProductOnNotEnoughCurrency`.
void OfferRedGemProducts(int64_t itemId);

}  // namespace ember
