/*
 * Leaves the login JSON unread, so no beast demon event state comes from it.
 */
#include "player/ports/LoginModels.h"

namespace ember::LoginModels {

void InitBeastDemonEvent(const JsonValue&) {}

}  // namespace ember::LoginModels
