#pragma once

#include <functional>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/values/DropItemData.h"

namespace ember::vantel {
enum class ShopType;
}

/// What the arena and shop models ask of the screens. Each does nothing when its screen cannot be had.
namespace ember::ArenaScreens {

/// Pushes the shared result grid and shows what the server granted, with effects and the new mark.
void ShowReceivedRewards(const std::vector<DropItemData>& rewards, TextId title, TextId desc);

/// `UIContentShopPopup.Open`.
void OpenContentShopPopup(TextId title, vantel::ShopType shopType, int logSourceType,
                          std::function<void()> callback);

}  // namespace ember::ArenaScreens
