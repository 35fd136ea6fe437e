#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/VirtualDevice.h"

namespace ember {

/// The game takes the device's language at its start, and a game that goes down takes its device along, so a
/// benchmark in another language sets it before each start.
inline void SetDeviceLanguage(SystemLanguage language) {
    Device::Install<VirtualDevice>().language = language;
}

}  // namespace ember
