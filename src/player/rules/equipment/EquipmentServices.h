#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// The screens that the equipment rules open.
class EquipmentServices : public FeatureServices {
public:
    static std::unique_ptr<EquipmentServices> MakeLive();

    /// Celebrates a rare piece that has just come.
    virtual void ShowItemAcquisition(int64_t /*itemId*/) {}
};

}  // namespace ember
