#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Turns a table's name into the name of its cache file, so that the folder does not show which is which.
/// The keys are the installation's, so a name always gives the same file.
class StringEncryptor {
public:
    static std::string EncryptToBytes(std::string_view text);
    /// Throws `CryptoError` for bytes that were not made with these keys.
    static std::string DecryptFromBytes(std::string_view bytes);

    /// URL-safe Base64 without padding.
    static std::string EncryptForPath(std::string_view text);
    /// Also throws `ParseError`, for a name that is not such Base64.
    static std::string DecryptFromPath(std::string_view name);
};

}  // namespace ember
