/*
 * Turns the wing calls into `WingRequests` calls with the session's token added last, and hands
 * back each request's task without waiting for it.
 */
#include "session/wing/WingCalls.h"

#include "sdk/cloud/wing/WingRequests.h"

namespace ember {

Task<vantel::ResponseGetDemonWing> WingCalls::AsyncGetDemonWing() {
    return Cloud<vantel::WingRequests>().GetDemonWing(Token());
}

Task<vantel::ResponseApplyDemonWing> WingCalls::AsyncApplyDemonWing() {
    return Cloud<vantel::WingRequests>().ApplyDemonWing(Token());
}

// Replies in the same type as `AsyncApplyDemonWing`, so a caller can handle both results with the
// same code; only this call names an amount to spend.
Task<vantel::ResponseApplyDemonWing> WingCalls::AsyncPartialApplyDemonWing(int costAmount) {
    return Cloud<vantel::WingRequests>().PartialApplyDemonWing(costAmount, Token());
}

Task<vantel::ResponseGetWingList> WingCalls::AsyncGetWingList() {
    return Cloud<vantel::WingRequests>().GetWingList(Token());
}

Task<vantel::ResponseUpgradeWing> WingCalls::AsyncUpgradeWing(int wingId, int level) {
    return Cloud<vantel::WingRequests>().UpgradeWing(wingId, level, Token());
}

Task<vantel::ResponseBase> WingCalls::AsyncEquipWing(int wingId) {
    return Cloud<vantel::WingRequests>().EquipWing(wingId, Token());
}

// Needs the wing's id, just as equipping does.
Task<vantel::ResponseBase> WingCalls::AsyncUnEquipWing(int wingId) {
    return Cloud<vantel::WingRequests>().UnEquipWing(wingId, Token());
}

}  // namespace ember
