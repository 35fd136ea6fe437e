#pragma once

#include <cstdint>
#include <optional>

#include "backend/framework/Context.h"
#include "sdk/cloud/orb/OrbRecords.h"

/// The trading market of each server. The server holds what is listed: an orb leaves its seller's bag and a
/// currency its balance when listed, and comes back on a cancellation or at the listing's close; a buyer pays
/// in demon gems, and the seller collects the price, less the commission, by settling the sale.
namespace ember::backend::Commerce {

/// What buyers pay in and sellers are paid in.
constexpr int DEMON_GEM_ITEM_ID = 20007;

/// What a listing puts up for sale.
struct NewListing {
    int serverId = 0;
    int sellerId = 0;
    /// The orb, or none for a currency.
    std::optional<vantel::OrdDto> orb;
    int currencyKey = 0;
    int price = 0;
    int amount = 0;
    DateTime release;
    DateTime close;
    bool isWorld = false;
};

/// Returns the listing's id.
int Add(Context& context, const NewListing& listing);

/// The price that the world's traders take as fair for the orb, or for `amount` of a currency.
int FairPrice(const std::optional<vantel::OrdDto>& orb, int amount);

/// The world's traders list and buy for the time since the last call: their own seeded draws, by the clock.
void GrowWorld(Context& context);

}  // namespace ember::backend::Commerce
