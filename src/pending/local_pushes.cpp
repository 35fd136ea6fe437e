#include "session/ports/LocalPushes.h"

namespace ember {

void RefreshLocalPushes() {}

}  // namespace ember
