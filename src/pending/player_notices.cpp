/*
 * Drops item, level-up and lack-of-resource notices silently; callers get no sign that nothing was
 * shown.
 */
#include "player/ports/Notices.h"

namespace ember::Notices {

void ShowItem(int64_t, Decimal, const std::string&) {}

void ShowLevelUp(const std::string&) {}

void ShowLackOfResource(int64_t, bool) {}

}  // namespace ember::Notices
