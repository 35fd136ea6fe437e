#pragma once

#include "screens/equipment/UIEquipmentInfoPopup.h"

namespace ember {

/// The equipment info popup of a held collection cell. A class of its own, since there is one panel of each:
/// the collection may have been opened from a piece's info popup, which must stay below it with its piece.
class UICollectionEquipmentInfoPopup final : public UIEquipmentInfoPopup {};

}  // namespace ember
