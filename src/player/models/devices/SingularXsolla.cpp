/*
 * Gathers the device's ids from the installed DeviceIdentifiers and sends them to the backend in
 * one call, together with the analytics id. An advertising or app-set id whose reading throws
 * becomes an empty string, so it does not stop the others from being sent.
 */
#include "player/models/devices/SingularXsolla.h"

#include "engine/base/Resettable.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/notifications/NotificationService.h"
#include "session/QXVantelManager.h"
#include "session/devices/DeviceCalls.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<DeviceIdentifiers>> identifiers;

DeviceIdentifiers& Identifiers() {
    // Built on first use; installing null also leads back to the local ids here.
    if (!*identifiers) {
        *identifiers = std::make_unique<LocalDeviceIdentifiers>();
    }
    return **identifiers;
}

}  // namespace

// Destroys the ids installed before, so a reference from Identifiers() must not be kept.
void SingularXsolla::InstallIdentifiers(std::unique_ptr<DeviceIdentifiers> newIdentifiers) {
    *identifiers = std::move(newIdentifiers);
}

Task<> SingularXsolla::SyncDevice() {
    const std::string instanceId = FirebaseLogger::Instance().Service().AppInstanceId();
    co_await QXVantelManager::Instance().Of<DeviceCalls>().SyncDeviceAsync(instanceId, GetGAID(), GetASID(),
                                                                           GetIDFA(), GetIDFV());
}

std::string SingularXsolla::GetGAID() {
    try {
        return Identifiers().AdvertisingId();
    } catch (const std::exception&) {
        return "";
    }
}

std::string SingularXsolla::GetASID() {
    try {
        return Identifiers().AppSetId();
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace ember
