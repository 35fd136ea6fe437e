/*
 * Turns text ids into words through one function pointer shared by the whole program. Lookup reads
 * it on each call, so Refresh has only to set each text to the id it already has.
 */
#include "engine/widgets/TextSource.h"

#include "engine/base/Parse.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

/// Shorter numbers are placeholders such as "0" or "10".
constexpr size_t MIN_ID_DIGITS = 3;

std::string (*installed)(TextId) = nullptr;

}  // namespace

bool TextSource::Install(std::string (*lookup)(TextId id)) {
    installed = lookup;
    return true;
}

void TextSource::Refresh() {
    for (Text* text : Node::FindComponents<Text>(Inactive::INCLUDE)) {
        if (const auto id = text->Id()) {
            text->SetText(*id);
        }
    }
}

std::string TextSource::Lookup(TextId id) {
    return installed ? installed(id) : std::to_string(id.value);
}

std::optional<TextId> TextSource::IdIn(std::string_view attribute) {
    // "12" is too short and "12a" has a letter, so neither is an id; "120" gives 120. The length
    // test also stops an empty attribute, which the digit test alone would let through.
    if (attribute.size() < MIN_ID_DIGITS ||
        attribute.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return TextId{ParseInt(attribute)};
}

}  // namespace ember
