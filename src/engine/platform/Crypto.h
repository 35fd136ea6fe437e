#pragma once

#include <string>
#include <string_view>

#include "engine/base/Errors.h"

namespace ember {

/// A key has the wrong length, or a cipher text is damaged or was made with another key.
struct CryptoError : Error {
    using Error::Error;
};

/// Digests, ciphers and secure random values, all over raw bytes. Safe on any thread.
namespace Crypto {

constexpr size_t AES_BLOCK_SIZE = 16;

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// AES-CBC with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

/// Encrypts and authenticates a secret that only we read back (AES-256-GCM). The key is any secret text.
std::string Seal(std::string_view plain, std::string_view key);
std::string Unseal(std::string_view sealed, std::string_view key);

/// Unpredictable, and independent of the game's seeded random source.
std::string RandomBytes(size_t count);
std::string RandomText(size_t length, std::string_view alphabet);

/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace Crypto

}  // namespace ember
