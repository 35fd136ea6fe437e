#pragma once

#include <string>

// What the outside services need of the player's state and models.

namespace ember {

/// Whether the state of the player who is playing exists.
bool HasUserState();

/// The account's mark that its first run has ended, which the save keeps.
bool GetUserFirstRunFlag();
void SetUserFirstRunFlag(bool isSet);

/// The stage that the player stands in, for the keep-alive event.
int CurrentStageIndex();

/// Empty until the player has chosen one.
std::string PlayerNickname();

/// The offline minutes that are not yet rewarded.
int AccumulatedOfflineMinutes();

/// Has the arena model schedule its ticket reminders again.
void SetArenaLocalPush();

/// Has the player's other models reckon their reminders again from their state as it is: each sets its own,
/// or takes it back when nothing is left to remind of.
void SetPlayerLocalPushes();

}  // namespace ember
