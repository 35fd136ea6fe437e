#pragma once

// What the core needs of the backend session.

namespace ember {

/// Starts `AsyncCheckMailRedDot` without waiting for it, if there is a session and it is loaded.
void CheckMailIfLoaded();

}  // namespace ember
