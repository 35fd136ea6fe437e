/*
 * Keeps the one current device and derives the identifiers that are the same for every kind of
 * device. Current() installs a VirtualDevice when it finds none.
 */
#include "engine/platform/Device.h"

#include "engine/base/Resettable.h"
#include "engine/base/Version.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"

namespace ember {
namespace {

constexpr size_t BUILD_ID_BYTES = 16;

Resettable<std::unique_ptr<Device>> current;

}  // namespace

Device& Device::Current() {
    return *current ? **current : Install<VirtualDevice>();
}

// Destroys the device before it, so a reference kept from an earlier Current() must not be used
// afterwards.
Device& Device::Install(std::unique_ptr<Device> device) {
    *current = std::move(device);
    return **current;
}

std::string Device::UniqueId() const {
    return Settings::Current().deviceId;
}

std::string Device::Version() const {
    return std::string(AppVersion());
}

std::string Device::BuildId() const {
    return Encoding::ToHex(Crypto::Sha256(AppVersion()).substr(0, BUILD_ID_BYTES));
}

}  // namespace ember
