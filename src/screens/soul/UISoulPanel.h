#pragma once

#include "screens/soul/DemonTrackPanel.h"

namespace ember {

/// The demon deal, whose grades grant souls: see `DemonTrackPanel`.
class UISoulPanel : public DemonTrackPanel {
protected:
    const DemonTrack& Track() const override;
    void BindKindFields(Bindings& b) override;
};

}  // namespace ember
