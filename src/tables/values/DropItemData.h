#pragma once

#include <string>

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

}  // namespace ember
