#include "session/ports/Title.h"

namespace ember {

void OpenMarketOnTitle(TextId) {}

}  // namespace ember
