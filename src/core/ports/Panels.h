#pragma once

// What the core needs of the panel stack.

namespace ember {

/// False also when there is no panel stack.
bool IsAnyPanelOpen();

}  // namespace ember
