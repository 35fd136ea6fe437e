#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"

namespace ember {

class UIItemSlot;

namespace Player {
class CommerceProductCache;
class OrbCache;
}  // namespace Player

/// How the market's screens show what a listing sells, and its private-trade countdowns.
namespace CommerceGoods {

/// "+ 3 Bloodstone" for an orb enchanted at least once, the plain name otherwise, and the item's name for a
/// currency.
std::string NameOf(const Player::CommerceProductCache& product);
/// The orb with its enchant and set, or the currency with the listed amount; a click opens its info.
void ShowIn(UIItemSlot& slot, const Player::CommerceProductCache& product);
std::string OrbName(const Player::OrbCache& orb);
/// "Code: AB12" for a private listing, and nothing for one without a code.
std::string CodeText(const std::string& stringId);
/// A click opens the orb's info as of an orb that the player does not hold.
void ShowOrbIn(UIItemSlot& slot, std::shared_ptr<Player::OrbCache> orb);
void ShowCurrencyIn(UIItemSlot& slot, int64_t itemId, Decimal amount);
/// What is left until a reset that the server gave in universal time; none once passed, and none for no time.
TimeSpan TimeLeftUntil(const std::string& utcIso);
/// The whole hours and minutes left.
std::string ResetText(TimeSpan left);

}  // namespace CommerceGoods

}  // namespace ember
