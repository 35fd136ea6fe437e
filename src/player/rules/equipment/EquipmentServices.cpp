/*
 * Connects the equipment rules to the real screen: MakeLive hands out an implementation that opens
 * the popup, where the base class does nothing.
 */
#include "player/rules/equipment/EquipmentServices.h"

#include "player/ports/EquipmentScreens.h"

namespace ember {
namespace {

class LiveEquipmentServices final : public EquipmentServices {
public:
    void ShowItemAcquisition(int64_t itemId) override { EquipmentScreens::OpenItemAcquisitionPopup(itemId); }
};

}  // namespace

std::unique_ptr<EquipmentServices> EquipmentServices::MakeLive() {
    return std::make_unique<LiveEquipmentServices>();
}

}  // namespace ember
