#pragma once

#include <string>

#include "engine/async/Ref.h"

namespace ember {
class Image;
enum class ElementType;
enum class ItemType;
enum class PromotionType;
enum class RuneEquipType;
enum class StatType;
}  // namespace ember

// The pictures of things, from the public atlas unless noted. An unknown id leaves an image as it was, and a
// type without a picture has the empty name.

namespace ember::CommonUI {

std::string GetElementIconResName(ElementType type);
/// Hides the image for `NONE`.
void SetElementIconImage(Ref<Image> image, ElementType type);
std::string GetStatIconResName(StatType type);
void SetCostImage(Ref<Image> image, int64_t itemId);

/// What an empty slot shows.
void SetDefaultEquipmentIcon(Ref<Image> image, ItemType type);
void SetDefaultRuneIcon(Ref<Image> image, RuneEquipType type);

void SetBlackMarketItemIcon(Ref<Image> iconImage, int64_t blackMarketId);
/// From the atlas of the monster relationships.
void SetMonsterRelationshipUI(Ref<Image> image, int64_t id);
void SetMonsterIconUI(Ref<Image> image, int64_t id);

/// One layer of an emblem.
std::string GetGuildMarkIdIcon(int type, int index);
std::string GetShockTroopdMarkIdIcon(int type, int index);

/// The portrait of a promotion row, or of an appearance. What is unknown gets the first portrait.
std::string GetPromotionIcon(int64_t promotionId);
std::string GetPromotionIcon(PromotionType promotionType);

}  // namespace ember::CommonUI
