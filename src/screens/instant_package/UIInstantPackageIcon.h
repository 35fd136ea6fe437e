#pragma once

#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the running instant packages; the manager drives it.
class UIInstantPackageIcon : public UIShortCutBtnBase {
protected:
    /// Folded into the side drawer, the icon's countdown stops with its node; shown again, it takes it up.
    void OnEnable() override;
};

}  // namespace ember
