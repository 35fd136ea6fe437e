#pragma once

#include <string>

namespace ember {

/// `SignInWrapper::StopSignIn`.
void StopSignIn();

/// The inviter's public code from the invitation link that opened the game; empty without one.
std::string CachedInviteCode();

}  // namespace ember
