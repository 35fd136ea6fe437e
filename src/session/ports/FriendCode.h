#pragma once

#include <optional>
#include <string>

namespace ember {

/// The user state's `FriendCode`: the player's own invite code.
void SetFriendCode(std::optional<std::string> code);

}  // namespace ember
