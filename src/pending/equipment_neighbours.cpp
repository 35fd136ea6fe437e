#include "player/ports/EquipmentScreens.h"
#include "player/rules/soldiers/SoldierRules.h"

namespace ember {

bool SoldierRules::UnequipSoldierEquipment(int64_t) {
    return false;
}

void EquipmentScreens::OpenItemAcquisitionPopup(int64_t) {}

}  // namespace ember
