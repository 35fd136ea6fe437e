/*
 * Declares the carriage list, upgrade and equip requests as tasks on the session; equip and
 * unequip answer only with the base record, unlike the list and the upgrade.
 */
#pragma once

#include "sdk/cloud/carriage/CarriageRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's carriages on the server.
class CarriageCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetCarriageList> AsyncGetCarriageList();
    Task<vantel::ResponseUpgradeCarriage> AsyncUpgradeCarriage(int carriageId, int level);
    Task<vantel::ResponseBase> AsyncEquipCarriage(int carriageId);
    Task<vantel::ResponseBase> AsyncUnEquipCarriage(int carriageId);
};

}  // namespace ember
