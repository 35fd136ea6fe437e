#pragma once

#include <string>
#include <vector>

#include "engine/base/Decimal.h"
#include "tables/types/MailType.h"

namespace ember {

/// One reward, drop or purchase, as it is handed to a screen.
struct DropItemData {
    int64_t ItemId = 0;  // An item, or what else `MailType` says.
    int Upgrade = 0;     // Of an orb, its enchant level.
    Decimal ItemCount;
    ember::MailType MailType = ember::MailType::Normal;
    Decimal ItemBonusCount;  // Granted on top of the count.

    DropItemData() = default;
    DropItemData(int64_t itemId, Decimal itemCount, ember::MailType mailType = ember::MailType::Normal,
                 Decimal itemBonusCount = 0);
    DropItemData(int64_t itemId, int upgrade, Decimal itemCount, ember::MailType mailType,
                 Decimal itemBonusCount = 0);

    std::string ToString() const;

    bool operator==(const DropItemData&) const = default;
};

/// One entry for each item (of one upgrade and mail type), its counts summed, in the order that the items
/// first come: many grants of the same rewards read as their totals.
std::vector<DropItemData> SummedByItem(const std::vector<DropItemData>& rewards);

}  // namespace ember
