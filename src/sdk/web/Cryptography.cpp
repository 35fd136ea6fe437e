/*
 * Joins the platform's compression, hashing and AES to the text forms that the backend uses, such
 * as Base64 and a JSON envelope. The functions share no state.
 */
#include "sdk/web/Cryptography.h"

#include <istream>
#include <ostream>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

namespace ember::vantel {

void AesInput::Describe(Fields& f) {
    f("code", code);
    f("iv", iv);
}

std::string Cryptography::Zip(std::string_view bytes) {
    return Encoding::Gzip(bytes);
}

std::string Cryptography::Unzip(std::string_view bytes) {
    return Encoding::Gunzip(bytes);
}

std::string Cryptography::SHA256Hash(std::string_view bytes) {
    // The hash is 32 raw bytes, which become 44 characters of Base64.
    return Encoding::ToBase64(Crypto::Sha256(bytes));
}

std::string Cryptography::EncryptAes(std::string_view plain, std::string_view key) {
    return Crypto::EncryptAesCbc(plain, key, key);
}

std::string Cryptography::DecryptAes(std::string_view cipher, std::string_view key) {
    return Crypto::DecryptAesCbc(cipher, key, key);
}

std::string Cryptography::DecryptAesToBytes(std::string_view cipherBase64, std::string_view key,
                                            std::string_view ivBase64) {
    return Crypto::DecryptAesCbc(Encoding::FromBase64(cipherBase64), key, Encoding::FromBase64(ivBase64));
}

std::string Cryptography::DecryptAesToBytes(std::string_view envelopeJson, std::string_view key) {
    const auto envelope = Json::Parse<AesInput>(envelopeJson);
    // Only the cipher text is Base64 here. The vector's characters are used as they are, while the
    // overload above decodes its vector first.
    return Crypto::DecryptAesCbc(Encoding::FromBase64(envelope.code), key, envelope.iv);
}

void Cryptography::CopyTo(std::istream& source, std::ostream& target) {
    constexpr std::streamsize BLOCK_SIZE = 4096;

    std::array<char, BLOCK_SIZE> block;
    // Goes by the count and not by the stream's state, because a short last read marks the stream
    // as failed though its bytes still have to be written: 5000 bytes come as 4096, then 904, then
    // 0.
    while (source.read(block.data(), BLOCK_SIZE).gcount() > 0) {
        target.write(block.data(), source.gcount());
    }
}

}  // namespace ember::vantel
