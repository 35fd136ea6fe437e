#pragma once

#include "backend/framework/Context.h"

/// The VIP level that the server keeps, for the season pass answers that carry its daily flag.
namespace ember::backend::Vips {

/// The character holds a VIP level and has not taken this Korean day's reward.
bool IsDailyDue(Context& context, int characterId);

}  // namespace ember::backend::Vips
