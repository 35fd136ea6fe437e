/*
 * Fails each check: the success callback is never called, and the result is false.
 */
#include "session/characters/CharacterCalls.h"

namespace ember {

Task<bool> CharacterCalls::CheckCharacter(std::function<void()>, std::function<void()> failure) {
    // Calling an empty std::function would throw.
    if (failure) {
        failure();
    }
    co_return false;
}

}  // namespace ember
