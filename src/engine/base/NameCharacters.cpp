/*
 * Tests a text against one pattern, anchored at both ends, whose Regex is built on the first call.
 */
#include "engine/base/NameCharacters.h"

#include "engine/base/Regex.h"

namespace ember {
namespace {

constexpr std::string_view NAME_CHARACTERS = "^[ㄱ-ㅎㅏ-ㅣ가-힣0-9a-zA-Z一-龥ぁ-ゔァ-ヴー々〆〤]+$";

}  // namespace

bool IsMadeOfNameCharacters(std::string_view text) {
    static const Regex ALLOWED(NAME_CHARACTERS);
    return ALLOWED.IsMatch(text);
}

}  // namespace ember
