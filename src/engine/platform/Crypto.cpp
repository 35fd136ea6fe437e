/*
 * Wraps OpenSSL's ciphers, digest and random source in functions over strings of raw bytes. The
 * CBC pair and the sealing pair share one Cipher class, which owns the context for a single run
 * and turns library failures into CryptoError. The GCM tag can be read only after an encrypting
 * run, but must be set before a decrypting one, so the order of calls in Seal and Unseal matters.
 */
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace ember {
namespace {

constexpr size_t GCM_NONCE_SIZE = 12;
constexpr size_t GCM_TAG_SIZE = 16;

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

enum class Direction {
    Decrypt = 0,
    Encrypt = 1,
};

/// One run of a cipher over one text.
class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, std::string_view key, std::string_view iv, Direction direction) {
        Check(EVP_CipherInit_ex(context.get(), kind, nullptr, Input(key), Input(iv),
                                static_cast<int>(direction)));
    }

    std::string Run(std::string_view input) {
        // CBC padding can add a whole block, as when 16 bytes of plain text become 32, so the
        // buffer has one block to spare until the resize below.
        std::string output(input.size() + Crypto::AES_BLOCK_SIZE, '\0');
        int body = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(context.get(), Output(output), &body, Input(input),
                               static_cast<int>(input.size())));
        // Bad CBC padding or a wrong GCM tag shows only in this last step, so no decrypted text is
        // handed out before it succeeds.
        if (EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail) != 1) {
            throw CryptoError(fmt::format(
                "The cipher text of {} bytes is damaged, or was made with another key", input.size()));
        }
        output.resize(body + tail);
        return output;
    }

    std::string Tag() {
        std::string tag(GCM_TAG_SIZE, '\0');
        Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, GCM_TAG_SIZE, tag.data()));
        return tag;
    }

    void ExpectTag(std::string tag) {
        Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, GCM_TAG_SIZE, tag.data()));
    }

private:
    static void Check(int result) {
        if (result != 1) {
            throw CryptoError("The cipher library failed");
        }
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free};
};

const EVP_CIPHER* CbcFor(std::string_view key) {
    for (const EVP_CIPHER* kind : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        // The key's length alone picks the variant: 24 bytes select AES-192.
        if (std::cmp_equal(EVP_CIPHER_get_key_length(kind), key.size())) {
            return kind;
        }
    }
    throw CryptoError(fmt::format("An AES key has 16, 24 or 32 bytes, not {}", key.size()));
}

std::string RunCbc(std::string_view input, std::string_view key, std::string_view iv, Direction direction) {
    // The cipher library gets a bare pointer and would read 16 bytes whatever the real length, so
    // the length is checked here.
    if (iv.size() != Crypto::AES_BLOCK_SIZE) {
        throw CryptoError(fmt::format("An AES initialisation vector has 16 bytes, not {}", iv.size()));
    }
    return Cipher(CbcFor(key), key, iv, direction).Run(input);
}

}  // namespace

std::string Crypto::Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Input(bytes), bytes.size(), Output(digest));
    return digest;
}

std::string Crypto::EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunCbc(plain, key, iv, Direction::Encrypt);
}

std::string Crypto::DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCbc(cipher, key, iv, Direction::Decrypt);
}

// A sealed text is the nonce, the tag and the cipher text, in that order.
std::string Crypto::Seal(std::string_view plain, std::string_view key) {
    // GCM must not meet the same nonce twice under one key. A new one for each call also makes two
    // seals of the same text differ.
    const std::string nonce = RandomBytes(GCM_NONCE_SIZE);
    // Hashing turns a key of any length into the 32 bytes that AES-256 needs.
    Cipher cipher(EVP_aes_256_gcm(), Sha256(key), nonce, Direction::Encrypt);
    const std::string body = cipher.Run(plain);
    return nonce + cipher.Tag() + body;
}

std::string Crypto::Unseal(std::string_view sealed, std::string_view key) {
    // An empty plain text seals to 28 bytes, 12 of nonce and 16 of tag, so anything shorter cannot
    // be whole.
    if (sealed.size() < GCM_NONCE_SIZE + GCM_TAG_SIZE) {
        throw CryptoError(fmt::format("A sealed text of {} bytes is cut short", sealed.size()));
    }
    Cipher cipher(EVP_aes_256_gcm(), Sha256(key), sealed.substr(0, GCM_NONCE_SIZE), Direction::Decrypt);
    cipher.ExpectTag(std::string(sealed.substr(GCM_NONCE_SIZE, GCM_TAG_SIZE)));
    return cipher.Run(sealed.substr(GCM_NONCE_SIZE + GCM_TAG_SIZE));
}

std::string Crypto::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Output(bytes), static_cast<int>(count)) != 1) {
        throw CryptoError("The system has no secure random source");
    }
    return bytes;
}

std::string Crypto::RandomText(size_t length, std::string_view alphabet) {
    // Bytes beyond the last whole round of the alphabet would favour its first characters.
    constexpr size_t BYTE_VALUES = 256;
    // With 62 characters, 256 % 62 is 8 and fairValues is 248: bytes from 248 up are dropped, and
    // each character stands for four byte values. The alphabet must have 1 to 256 characters.
    const size_t fairValues = BYTE_VALUES - BYTE_VALUES % alphabet.size();

    std::string text;
    while (text.size() < length) {
        for (const unsigned char byte : RandomBytes(length - text.size())) {
            if (byte < fairValues) {
                text += alphabet[byte % alphabet.size()];
            }
        }
    }
    return text;
}

bool Crypto::SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes come first because the comparison reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace ember
