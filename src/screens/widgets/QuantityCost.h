#pragma once

#include <cstdint>
#include <string>

namespace ember {

class Text;

/// The cost line of a quantity popup: the amount as written, white when the player holds that much of the
/// item and red otherwise.
void ShowQuantityCost(Text& text, int64_t costId, int amount, const std::string& written);

/// A confirm's check before any call: true when the player holds `amount` of the item, and otherwise the
/// lack-of-resource notice.
bool CanPayOrNotify(int64_t costId, int amount);

}  // namespace ember
