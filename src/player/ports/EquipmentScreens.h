#pragma once

#include <cstdint>

/// The screens that the equipment rules open.
namespace ember::EquipmentScreens {

/// `UIItemAcquisitionPopup`, with the item as its one reward, when that popup can be opened.
void OpenItemAcquisitionPopup(int64_t itemId);

}  // namespace ember::EquipmentScreens
