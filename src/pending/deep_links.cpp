/*
 * Answers -1 on every call without looking anything up, so no id of zero is ever reported.
 */
#include "session/ports/SignIn.h"

namespace ember {

int CachedInviterId() {
    return -1;
}

}  // namespace ember
