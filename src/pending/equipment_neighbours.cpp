#include "player/ports/EquipmentScreens.h"

namespace ember {

void EquipmentScreens::OpenItemAcquisitionPopup(int64_t) {}

}  // namespace ember
