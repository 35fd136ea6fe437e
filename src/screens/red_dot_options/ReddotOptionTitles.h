#pragma once

#include <optional>
#include <vector>

#include "engine/base/TextId.h"
#include "ui/red_dots/ReddotType.h"

namespace ember::ReddotOptionTitles {

/// The kinds that the player may switch, in ascending value.
std::vector<ReddotType> Listed();

/// The title of a listed kind's row; nothing for a kind that is not listed.
std::optional<TextId> TitleOf(ReddotType type);

}  // namespace ember::ReddotOptionTitles
