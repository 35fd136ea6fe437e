#pragma once

#include "backend/framework/Context.h"
#include "tables/shared/BuffType.h"

/// The VIP level that the server keeps, for the season pass answers that carry its daily flag and for the
/// store's purchases of a level for money.
namespace ember::backend::Vips {

/// The character holds a VIP level and has not taken this Korean day's reward.
bool IsDailyDue(Context& context, int characterId);
/// Refuses a level other than the next one that the character can buy.
void RequireForSale(Context& context, int characterId, int level);
/// Raises the character to a level that the store has paid, without its price; a level held already
/// gains nothing more.
void GrantBought(Context& context, int characterId, int level);
/// The whole amount of one buff that the character's held level grants; 0 without a level.
int WholeBuffOf(Context& context, int characterId, vantel::BuffType type);

}  // namespace ember::backend::Vips
