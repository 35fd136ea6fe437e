#pragma once

#include <string>

namespace ember {

/// Scrambles the table files and the sheet file with a repeating key. Bytes that were unscrambled with
/// the wrong key come out as noise, which their reader then refuses.
class SympleEncrypt {
public:
    /// The installation's file key. For the main thread only.
    static const std::string& Keys();
    static void SetKeys(std::string keys);

    /// In place; each undoes the other. Another thread has to be handed the key.
    static void Encrypt(std::string& data, const std::string& keys = Keys());
    static void Decrypt(std::string& data, const std::string& keys = Keys()) { Encrypt(data, keys); }
};

}  // namespace ember
