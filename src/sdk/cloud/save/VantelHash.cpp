/*
 * Folds a text's UTF-16 units into one integer, which the number overload then masks.
 */
#include "sdk/cloud/save/VantelHash.h"

#include <cstdint>

#include "engine/base/Unicode.h"

namespace ember::vantel::VantelHash {
namespace {

constexpr uint32_t UNIT_MASK = 0x10B;
constexpr int FINAL_MASK = 0x25;

}  // namespace

int GetStableHashCode(std::string_view text) {
    uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(text)) {
        hash = (hash + static_cast<uint8_t>(unit)) ^ UNIT_MASK;
    }
    // Text "A" folds to 0x14A and comes out as 0x16F; empty text gives 0x25.
    return GetStableHashCode(static_cast<int>(hash));
}

int GetStableHashCode(int number) {
    return number ^ FINAL_MASK;
}

}  // namespace ember::vantel::VantelHash
