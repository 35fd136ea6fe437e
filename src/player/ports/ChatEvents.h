#pragma once

// Who must hear that the player chatted.

namespace ember {

/// Starts the beast demon event model's `AsyncQuestClear` for one `InputChat`.
void CountChatInputForBeastDemonEvent();

}  // namespace ember
