#pragma once

#include "tables/types/MailType.h"

// The screens of other features, and those still to come, that the soul inventory opens.

namespace ember {

/// `UISoulPanel.Open`, `UIDemonWingPanel.Open` and `UIDemonEgoPanel.Open`.
void OpenDemonDealPanel();
void OpenDemonWingPanel();
void OpenDemonEgoPanel();

/// Whether the game has the orb effect popup, which shows the companions' orb buttons.
bool HasOrbEffectInfo();
/// `UIOrbEffectInfoPopup.SetOrbStatUI`: the effects of every orb worn.
void OpenOrbEffectInfo();

/// False while the game has no level information popup, so the info popups' button for it stays hidden.
bool HasDemonPowerLevelInfo();
/// `UIDemonPowerLevelInfoPopup.Open` for a soul, wing or ego.
void OpenDemonPowerLevelInfo(MailType kind, int id, bool owned);

}  // namespace ember
