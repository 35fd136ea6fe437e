// Feeds the tag reader of rich text arbitrary bytes, as a table row or a player's text could bring them.

#include <cstdlib>

#include "engine/graphics/text/Markup.h"

namespace ember {
namespace {

/// Each character must lie inside the text, after the one before it.
void CheckOffsets(std::string_view text, bool readTags) {
    size_t next = 0;
    for (const MarkedCharacter& character : ReadMarkup(text, readTags)) {
        if (character.byteOffset < next || character.byteOffset >= text.size()) {
            std::abort();
        }
        next = character.byteOffset + 1;
    }
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ember::CheckOffsets({data, size}, true);
    ember::CheckOffsets({data, size}, false);
    return 0;
}
