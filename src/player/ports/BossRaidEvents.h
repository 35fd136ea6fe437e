#pragma once

// Who must hear that a boss raid was cleared.

namespace ember {

/// Starts the beast demon event model's `AsyncQuestClear` for one `ClearBossRaid`.
void CountBossRaidClearForBeastDemonEvent();

}  // namespace ember
