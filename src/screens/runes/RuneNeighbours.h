#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/values/SummonData.h"

// The screens of other features, and those still to come, that the rune window opens.

namespace ember {

struct UserRuneInfo;

/// Pushes the `UIRuneInfoPopup` on one rune of a list that the player can browse; `onClose` runs when it
/// closes.
void OpenRuneInfoPopup(int64_t dbKey, int index, std::vector<UserRuneInfo> list,
                       std::function<void()> onClose);

/// The `UIBulkUpgradeResultPopup`'s `SetRuneUI`: the runes that a compose-all made.
void ShowRuneResultGrid(std::vector<SummonData> runes, std::string title, std::string desc);

/// False while the game has no upgrade-all popup, so its button stays hidden.
bool HasBulkRuneUpgrade();

/// False while the rune info popup has no inheritance tab, so its tab button stays hidden.
bool HasRuneInheritTab();

/// `UIAccessoryLimitBreakPopup.Open` of the demon town: `onDone` runs after a try, before it closes.
void OpenAccessoryLimitBreakPopup(int64_t dbKey, std::function<void()> onDone);

/// `UIRuneCollectionPanel.SetUI(NONE)` and `UIBulkUpgradeRunePopup.SetUI`.
void OpenRuneCollection(std::function<void()> onClose);
void OpenBulkRuneUpgrade(std::function<void()> onClose);

}  // namespace ember
