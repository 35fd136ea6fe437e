#pragma once

#include <cstdint>

#include "tables/shared/MissionPassMissionType.h"

namespace ember {
class UIEquipmentSlot;
class UIItemSlot;
class UIItemView;
class UINewUserGuideEventPopup;
class UIRuneInfoPanel;
class UIRuneSlot;
class UISoulInventoryPanel;
class ViewSoulSlot;
}  // namespace ember

/// The guide's way from a quest to where it is done, with a finger on the button to press. It only opens
/// screens, picks tabs and scrolls lists; the player does the quest's action.
namespace ember::NewUserGuideMoves {

/// `MoveContent` of the popup: opens the quest type's screen and points at its button. A type without a
/// guide does nothing.
void MoveContent(UINewUserGuideEventPopup& popup, vantel::MissionPassMissionType questType);

/// The slot finders: each scrolls its list to the first matching entry and gives its shown row, or null.
UIItemSlot* GetItemSlot(UIItemView& items, int64_t itemId);
/// With `canEquip`, only a rune that nothing wears counts.
UIRuneSlot* GetRuneSlot(UIRuneInfoPanel& runes, int grade, bool canEquip);
UIEquipmentSlot* GetEquipmentItemSlot(UIItemView& items, int grade, bool canEquip);
/// With `canEquip`, the first owned soul that is not worn; without it, the first row.
ViewSoulSlot* GetViewSoulSlot(UISoulInventoryPanel& souls, bool canEquip);

}  // namespace ember::NewUserGuideMoves
