/*
 * Ties the members of the VIP status answer to their JSON keys, after the shared envelope.
 */
#include "sdk/cloud/vip/VipRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseGetVipStatus::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("vipLevel", vipLevel);
    f("canReceiveReward", canReceiveReward);
}

}  // namespace ember::vantel
