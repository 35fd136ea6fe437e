#pragma once

// What the UI kit needs of the game when a change takes effect only at the next start.

namespace ember {

/// `GameManager::MoveToRestartGameScene` without a message of its own: ends play for the exit scene,
/// which shows its usual notice and a button that quits.
void MoveToRestartGameScene();

}  // namespace ember
