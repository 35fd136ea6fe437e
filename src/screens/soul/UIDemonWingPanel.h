#pragma once

#include "screens/soul/DemonTrackPanel.h"

namespace ember {

/// The demon wing, whose steps grant wings: see `DemonTrackPanel`.
class UIDemonWingPanel : public DemonTrackPanel {
protected:
    const DemonTrack& Track() const override;
    void BindKindFields(Bindings& b) override;
};

}  // namespace ember
