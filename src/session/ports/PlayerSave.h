#pragma once

#include "engine/async/Task.h"

namespace ember {

/// The user state's `SaveDataAllToServer`. It ends with the upload, whether or not that was stored.
Task<> SaveDataAllToServer();

}  // namespace ember
