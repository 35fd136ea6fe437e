#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace ember {

class DeviceIdentifiers;

/// Sends the ids by which marketing and payment partners know the device to the backend, once per start:
/// the analytics installation id, the advertising id and the app-set id.
class SingularXsolla {
public:
    /// The ids that serve; the local ones unless others are installed before the first use.
    static void InstallIdentifiers(std::unique_ptr<DeviceIdentifiers> identifiers);

    static Task<> SyncDevice();
    /// Empty when the device cannot tell.
    static std::string GetGAID();
    static std::string GetASID();
    /// Only iOS has these.
    static std::string GetIDFA() { return ""; }
    static std::string GetIDFV() { return ""; }
};

}  // namespace ember
