#pragma once

#include <string>
#include <string_view>

/// The guest key signs in, so the copy of the sub data in the preferences holds it sealed with this
/// installation's token key. No upload carries it: each device signs in with its own.
namespace ember::DeviceKeySeal {

struct Unsealed {
    std::string json;
    /// The key stood in the clear, as older versions stored it.
    bool wasClear = false;
};

/// The sub data as the preferences keep it.
std::string Seal(std::string_view subDataJson);

/// The sub data as the records read it. A text that is not JSON is left to the records to refuse, and a key
/// that cannot be unsealed is dropped, so that the start asks for the account again.
Unsealed Unseal(std::string_view storedJson);

}  // namespace ember::DeviceKeySeal
