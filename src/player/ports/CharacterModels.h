#pragma once

#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"

/// What the character's level, look and buffs need of the models.
namespace ember::CharacterModels {

/// `CreateEvent` of the ad-removal package.
void CreateAdRemoveEvent();

/// `CreateEvent` of the new users' guide event.
void CreateNewUserGuideEvent();

/// False for a type that the special appearances do not know.
bool IsSpecialAppearance(PromotionType type);

/// `GetBuffValueByStatType` of the VIP level: a fraction.
double GetVipBuffValue(StatType type);

}  // namespace ember::CharacterModels
