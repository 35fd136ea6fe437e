/*
 * Forwards the list, upgrade, equip and unequip calls to CarriageRequests with Token() last, and
 * returns each task without awaiting it.
 */
#include "session/carriage/CarriageCalls.h"

#include "sdk/cloud/carriage/CarriageRequests.h"

namespace ember {

Task<vantel::ResponseGetCarriageList> CarriageCalls::AsyncGetCarriageList() {
    return Cloud<vantel::CarriageRequests>().GetCarriageList(Token());
}

Task<vantel::ResponseUpgradeCarriage> CarriageCalls::AsyncUpgradeCarriage(int carriageId, int level) {
    // Id first, then level; both are ints, so a swap would compile, and no range is checked.
    return Cloud<vantel::CarriageRequests>().UpgradeCarriage(carriageId, level, Token());
}

Task<vantel::ResponseBase> CarriageCalls::AsyncEquipCarriage(int carriageId) {
    return Cloud<vantel::CarriageRequests>().EquipCarriage(carriageId, Token());
}

Task<vantel::ResponseBase> CarriageCalls::AsyncUnEquipCarriage(int carriageId) {
    return Cloud<vantel::CarriageRequests>().UnEquipCarriage(carriageId, Token());
}

}  // namespace ember
