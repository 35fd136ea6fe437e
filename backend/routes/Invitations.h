#pragma once

#include <string>

#include "backend/framework/Context.h"

namespace ember::backend {

/// The invitations of friends by their public codes.
namespace Invitations {

/// What a link answers, as the game tells them apart.
constexpr int LINKED = 0;
constexpr int OWN_CODE = 1;
/// A code of another character of the same account.
constexpr int OWN_ACCOUNT = 2;
constexpr int ALREADY_LINKED = 3;
constexpr int NO_SUCH_CODE = 4;
constexpr int TOO_LATE = 5;
/// A receipt with no reward due.
constexpr int NOTHING_TO_RECEIVE = 1;

/// Links the character to the owner of the code, once for its account and before its deadline. The code is
/// read in any case. Returns one of the answers above; only `LINKED` changes anything.
int Link(Context& context, int characterId, const std::string& inviteCode);

/// The code of an invitation link that a new account came with. Its first character links it when it is
/// made, by the rules of any link; a code that is empty, or over-long, is dropped.
void KeepForFirstCharacter(Context& context, int accountId, const std::string& inviteCode);
/// Drops the code that an account kept, as the account goes without having made a character.
void ForgetKept(Context& context, int accountId);

}  // namespace Invitations

}  // namespace ember::backend
