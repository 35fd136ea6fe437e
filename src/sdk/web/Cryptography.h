#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The JSON envelope around an encrypted payload.
struct AesInput {
    /// The cipher text, in Base64.
    std::string code;
    /// Sixteen characters, whose bytes are the initialisation vector.
    std::string iv;

    void Describe(Fields& f);
};

/// The transformations that the backend's formats are made of. AES is CBC with PKCS#7 padding, and its key
/// is the bytes of the key text. Safe on any thread.
namespace Cryptography {

std::string Zip(std::string_view bytes);
std::string Unzip(std::string_view bytes);

/// In Base64.
std::string SHA256Hash(std::string_view bytes);

/// These two use the key as the initialisation vector too.
std::string EncryptAes(std::string_view plain, std::string_view key);
std::string DecryptAes(std::string_view cipher, std::string_view key);

std::string DecryptAesToBytes(std::string_view cipherBase64, std::string_view key, std::string_view ivBase64);
std::string DecryptAesToBytes(std::string_view envelopeJson, std::string_view key);

void CopyTo(std::istream& source, std::ostream& target);

}  // namespace Cryptography

}  // namespace ember::vantel
