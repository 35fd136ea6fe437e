/*
 * Leaves the caller's drop map exactly as passed in, so totals already gathered there are kept.
 */
#include "player/rules/stages/StageRewardRules.h"

namespace ember {

void StageRewardRules::GetAutoPlayDropItem(const std::vector<const DropInfoData*>&, int, int,
                                           ThemeContentsType, OrderedMap<int64_t, Decimal>&) const {}

}  // namespace ember
