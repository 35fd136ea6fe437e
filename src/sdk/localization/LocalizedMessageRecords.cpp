/*
 * Ties the message records to their JSON field names, and picks one language's text out of a
 * message.
 */
#include "sdk/localization/LocalizedMessageRecords.h"

#include "engine/base/Strings.h"
#include "engine/json/Fields.h"
#include "engine/platform/SystemLanguage.h"

namespace ember::vantel {

void LocalizedMessage::Describe(Fields& f) {
    f("lmk", lmk);
    f("messages", messages);
    f("bundles", bundles);
}

void DataLocalizedMessage::Describe(Fields& f) {
    f("key", key);
    f("message", message);
}

void LocalizedMessage::Message::Describe(Fields& f) {
    f("language", language);
    f("value", value);
}

// Matches against the enum's own name, not the names LocalizedMessageCache uses. An entry with an
// empty value still counts as found; nullopt means that no entry has the language.
std::optional<std::string> LocalizedMessage::Find(SystemLanguage language) const {
    const std::string name = EnumName(language);
    for (const Message& message : messages) {
        if (EqualsIgnoreCase(message.language, name)) {
            return message.value;
        }
    }
    return std::nullopt;
}

}  // namespace ember::vantel
