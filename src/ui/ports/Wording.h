#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Decimal.h"

namespace ember {
class Image;
class Node;
enum class StatType;
}  // namespace ember

/// What popups and notices need of the game's wording and pictures.
namespace ember::CommonUI {

std::string GetCostText(Decimal value);
std::string GetDamageText(double value);

/// Sprite names in the public atlas.
std::string GetStatIconResName(StatType type);
std::string GetPromotionIcon(int64_t promotionId);

/// An unknown item leaves the image as it is.
void SetCostImage(Image* image, int64_t itemId);

/// A highlight frame that flashes over the node.
Node* AddRectangeFx(Color color, Node* root);

/// Tells the player which item is lacking. Unless `isAuto`, it may offer the store instead.
void ShowLackOfResourceNotice(int64_t itemId, bool isAuto);

}  // namespace ember::CommonUI
