#include "core/files/StringEncryptor.h"

#include "core/files/DecodeText.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"

namespace ember {

namespace {

constexpr size_t BASE64_GROUP_SIZE = 4;

}  // namespace

std::string StringEncryptor::EncryptToBytes(std::string_view text) {
    const Settings& settings = Settings::Current();
    return Crypto::EncryptAesCbc(text, settings.fileNameKey, settings.fileNameIv);
}

std::string StringEncryptor::DecryptFromBytes(std::string_view bytes) {
    const Settings& settings = Settings::Current();
    return DecodeText(Crypto::DecryptAesCbc(bytes, settings.fileNameKey, settings.fileNameIv));
}

std::string StringEncryptor::EncryptForPath(std::string_view text) {
    const std::string base64 = Encoding::ToBase64(EncryptToBytes(text));
    return TrimEnd(Replace(Replace(base64, "+", "-"), "/", "_"), "=");
}

std::string StringEncryptor::DecryptFromPath(std::string_view name) {
    std::string base64 = Replace(Replace(name, "-", "+"), "_", "/");
    while (base64.size() % BASE64_GROUP_SIZE != 0) {
        base64 += '=';
    }
    return DecryptFromBytes(Encoding::FromBase64(base64));
}

}  // namespace ember
