#pragma once

namespace ember {

/// The invasion status of the player's own town, where a refusal for an invaded town leads.
void OpenOwnTownInvadeStatus();
/// The towns that the player may raid, by tab.
void OpenInvadeListPopup();

}  // namespace ember
