#pragma once

#include <cstdint>

namespace ember::MailModels {

// What the mailbox asks of the features whose rewards it hands out.

/// `BagExpansion.CheckBagItemId`: whether the item takes a place in the orb bag.
bool CheckBagItemId(int64_t itemId);
/// `Orb.CheckBagCapacityIsFull`: whether fewer than `count` places are free in the orb bag.
bool CheckBagCapacityIsFull(int count);
/// `Orb.LeftBagCapacities`.
int LeftBagCapacities();

/// Whether the beast demon of that id is a whole one, not a piece. False for an id that the model lacks.
bool IsCompleteBeastDemon(int64_t beastDemonId);
/// Whether fewer than `count` places are free in the beast-demon bag.
bool IsBeastDemonBagFull(int count);
int BeastDemonBagLeftCapacities();

/// `BattlePass.CheckedPassItem`: whether the item belongs to a battle pass.
bool CheckedPassItem(int64_t itemId);
/// `BattlePass.RefreshBattleFieldUI`; it does not wait.
void RefreshBattleFieldUI();
/// `LuckyPig.UpdateLuckyPigIcon`.
void UpdateLuckyPigIcon();

}  // namespace ember::MailModels
