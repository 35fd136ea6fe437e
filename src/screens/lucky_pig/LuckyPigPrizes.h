#pragma once

#include <string>
#include <vector>

namespace ember {
class UIItemSlot;
}  // namespace ember

namespace ember::vantel {
struct LuckyPigData;
}  // namespace ember::vantel

namespace ember::LuckyPigPrizes {

/// The prizes of one pig level that can be won, in table order: those with a chance above nothing.
struct Prizes {
    std::vector<int> amounts;
    std::vector<float> rates;
};

Prizes Of(const vantel::LuckyPigData& level);

/// A red-gem prize in an item slot, with the picture of its place among the level's prizes; a tap tells of
/// it.
void ShowGem(UIItemSlot& slot, int amount, const std::string& sprite);

}  // namespace ember::LuckyPigPrizes
