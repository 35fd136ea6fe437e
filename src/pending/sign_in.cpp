/*
 * Has no sign-in to stop, and answers -1 for the inviter id without a lookup.
 */
#include "session/ports/SignIn.h"

namespace ember {

void StopSignIn() {}

int CachedInviterId() {
    return -1;
}

}  // namespace ember
