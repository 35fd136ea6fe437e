#pragma once

// The beast demon screens that the carriage panel opens, and whether the game has them yet.

namespace ember {

/// `UIBeastDemonCollectionPanel.Open`.
bool HasBeastDemonCollection();
void OpenBeastDemonCollectionPanel();
/// `UIBeastDemonSummonPanel.Open`, from the event popup or not.
bool HasBeastDemonSummon();
void OpenBeastDemonSummonPanel(bool isEvent);
/// `UIBeastDemonPromotePanel.Open`.
bool HasBeastDemonPromote();
void OpenBeastDemonPromotePanel();

}  // namespace ember
