#include "core/ports/Session.h"

namespace ember {

void CheckMailIfLoaded() {}

}  // namespace ember
