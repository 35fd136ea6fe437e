#pragma once

#include "tables/mail/MailBundleDto.h"
#include "tables/values/DropItemData.h"

namespace ember {
class Node;
class UIItemSlot;
}  // namespace ember

// What every slot that shows a reward does with it.

namespace ember::GameExtensions {

/// Opens the popup that tells of the reward, if there is one.
void SetOnClickItemSlot(int64_t itemId, MailType mailType, Decimal itemCount, int itemUpgrade);
void SetOnClickItemSlot(const DropItemData& reward);
void SetOnClickItemSlot(const vantel::MailBundleDto& mailBundleDto);
void SetOnClickAttendanceSlot(const vantel::MailBundleDto& mailBundleDto);

/// Shows the reward in the slot, whose tap tells of it.
void ShowMailBundle(UIItemSlot& slot, const vantel::MailBundleDto& bundle);

/// Shows a slot's glow for a reward of grade 4 or higher, and hides it for any other.
void SetActiveGlow(Node& glow, const vantel::MailBundleDto& mailBundleDto);

}  // namespace ember::GameExtensions
