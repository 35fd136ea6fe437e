#pragma once

#include "engine/base/TextId.h"

namespace ember {

/// The title scene's `OpenMarket`, with no way to continue. Does nothing in any other scene.
void OpenMarketOnTitle(TextId message);

}  // namespace ember
