#pragma once

#include "engine/base/Decimal.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/types/LogSourceType.h"

namespace ember {
class PlayerState;
struct StoreInfoData;
namespace vantel {
struct VipData;
}
}  // namespace ember

namespace ember::GameExtensions {

/// Gives the player one line of a reward. Companions are left out: the backend has granted those.
void AddItem(const vantel::MailBundleDto& bundleDto, LogSourceType source, bool isNewEvent = true);
void AddItem(PlayerState& state, const vantel::MailBundleDto& bundleDto, LogSourceType source,
             bool isNewEvent = true);

/// The product that an instant package sells at the player's step of it, or null.
const StoreInfoData* FindPackageProduct(const PlayerState& state, int64_t packageId);
/// What a mail of that many packages grants of the product. It counts no more packages than the largest bag
/// holds pieces, as equipment does, so that a count from the server cannot overflow the grant.
Decimal PackageCountOf(const StoreInfoData& product, Decimal packages);
/// The row that a VIP reward stands for, or null.
const vantel::VipData* FindVipReward(int64_t itemId);

}  // namespace ember::GameExtensions
