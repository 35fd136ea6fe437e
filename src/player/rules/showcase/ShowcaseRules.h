#pragma once

#include "engine/base/OrderedSet.h"
#include "player/rules/Rules.h"

namespace ember {

/// The equipment that is on show.
class ShowcaseRules : public Rules {
public:
    using Rules::Rules;

    bool IsEquippedShowcaseByDBKey(int64_t dbKey) const;

    void UpdateShowcaseStatValue();
    bool CanUpdateShowcaseEquipment(int groupId, OrderedSet<int64_t>* dbKeys);
    void RemoveEquipmentFromShowcase(int64_t itemId);
};

}  // namespace ember
