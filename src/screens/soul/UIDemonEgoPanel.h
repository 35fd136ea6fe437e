#pragma once

#include "screens/soul/DemonTrackPanel.h"

namespace ember {

/// The demon ego, whose steps grant egos: see `DemonTrackPanel`.
class UIDemonEgoPanel : public DemonTrackPanel {
protected:
    const DemonTrack& Track() const override;
    void BindKindFields(Bindings& b) override;
};

}  // namespace ember
