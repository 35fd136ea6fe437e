#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {
class Fields;
enum class SystemLanguage;
}  // namespace ember

namespace ember::vantel {

/// Any other number is a key too.
enum class LocalizedMessageKey {
    Undefined = -1,
    none = 0,
    none2 = 1,
};

/// One text for the player, as the backend sends it: in several languages at once.
struct LocalizedMessage {
    struct Message {
        std::string language;
        std::string value;

        void Describe(Fields& f);
    };

    LocalizedMessageKey lmk = LocalizedMessageKey::none;
    std::vector<Message> messages;
    std::vector<std::string> bundles;

    /// The first text whose language has that name, in whatever case.
    std::optional<std::string> Find(SystemLanguage language) const;

    void Describe(Fields& f);
};

struct DataLocalizedMessage {
    LocalizedMessageKey key = LocalizedMessageKey::none;
    std::string message;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
