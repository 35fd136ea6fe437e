#pragma once

#include "engine/base/DateTime.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"

/// What the character's level, look and buffs need of the models and the session.
namespace ember::CharacterModels {

/// `CreateEvent` of the ad-removal package.
void CreateAdRemoveEvent();

/// `CreateEvent` of the new users' guide event.
void CreateNewUserGuideEvent();

/// False for a type that the special appearances do not know.
bool IsSpecialAppearance(PromotionType type);

/// `GetBuffValueByStatType` of the VIP level: a fraction.
double GetVipBuffValue(StatType type);

/// The session's `CharacterCreatedTime`.
DateTime CharacterCreatedTime();

}  // namespace ember::CharacterModels
