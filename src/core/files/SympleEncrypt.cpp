#include "core/files/SympleEncrypt.h"

#include "engine/base/Errors.h"
#include "engine/platform/Settings.h"

namespace ember {

const std::string& SympleEncrypt::Keys() {
    return Settings::Current().fileKey;
}

void SympleEncrypt::SetKeys(std::string keys) {
    Settings::Current().fileKey = std::move(keys);
}

void SympleEncrypt::Encrypt(std::string& data, const std::string& keys) {
    if (keys.empty()) {
        throw ArgumentError("The file key is empty");
    }
    for (size_t index = 0; index < data.size(); ++index) {
        data[index] ^= keys[index % keys.size()];
    }
}

}  // namespace ember
