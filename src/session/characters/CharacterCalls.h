#pragma once

#include <functional>

#include "session/SessionCalls.h"

namespace ember {

/// Settles which of the account's characters is in play.
class CharacterCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Makes the account's active character the one in play. False when it has none.
    Task<bool> CheckCharacter(std::function<void()> success = {}, std::function<void()> failure = {});
};

}  // namespace ember
