#include "sdk/web/Wire.h"

#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "sdk/web/Cryptography.h"

namespace ember::vantel {
namespace {

constexpr size_t SALT_LENGTH = 16;

}  // namespace

std::string Wire::SaltOf(std::string_view sdkKey) {
    return Cryptography::SHA256Hash(sdkKey).substr(0, SALT_LENGTH);
}

std::string Wire::Signature(std::string_view body, std::string_view salt) {
    return Cryptography::SHA256Hash(std::string(body).append(salt));
}

std::string Wire::EncodeTableFile(std::string_view json, std::string_view salt) {
    AesInput envelope;
    envelope.iv = Cryptography::SHA256Hash(json).substr(0, Crypto::AES_BLOCK_SIZE);
    envelope.code = Encoding::ToBase64(Crypto::EncryptAesCbc(json, salt, envelope.iv));
    return Cryptography::Zip(Json::Write(envelope));
}

std::string Wire::DecodeTableFile(std::string_view file, std::string_view salt) {
    return Cryptography::DecryptAesToBytes(Cryptography::Unzip(file), salt);
}

}  // namespace ember::vantel
