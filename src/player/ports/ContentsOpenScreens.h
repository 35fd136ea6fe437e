#pragma once

#include <functional>
#include <vector>

#include "player/rules/contents/ContentsPopupServices.h"

// What the contents-open model asks of the screens and of the fight.

namespace ember::ContentsOpenScreens {

/// `GameManager.CurState` is `ROUNDING`: a stage is being played.
bool IsRounding();

/// A stage of the adventure is being played, not the fight of a content.
bool IsAdventureRounding();

/// The result card of the fight that ended is still on the screen, outside the panel stack.
bool IsResultShown();

/// Pushes the `UIContentsOpenPopup` with the entries; `onClose` runs once the player has seen them all.
void ShowContentsOpenPopup(const std::vector<ContensOpenData>& list, std::function<void()> onClose);

/// These push the guild's and the shock troop's panels.
void OpenGuildPanel();
void OpenShockTroopPanel();

}  // namespace ember::ContentsOpenScreens
