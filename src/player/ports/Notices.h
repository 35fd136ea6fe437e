#pragma once

#include <string>

#include "engine/base/Decimal.h"

/// The notices that need the tables or the screens.
namespace ember::Notices {

void ShowItem(int64_t itemId, Decimal count, const std::string& message);
void ShowLevelUp(const std::string& message);

/// `CommonUI::ShowLackOfResourceNotice`, which may open the store.
void ShowLackOfResource(int64_t itemId, bool isAuto);

}  // namespace ember::Notices
