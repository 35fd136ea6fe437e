#include "services/ports/Player.h"

namespace ember {

void SetArenaLocalPush() {}

}  // namespace ember
