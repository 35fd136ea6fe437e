#pragma once

#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the pass list. Its red dot says that a pass reward or the VIP daily reward
/// waits, or that the demon growth pass has not been looked at yet. The pass list drives it.
class UISeasonPassIcon : public UIShortCutBtnBase {
public:
    /// False hides it; true shows it with its red dot.
    void SetActiveIcon(bool active);
    void Init();
    bool GetSeasonPassRedDotState() const;

protected:
    /// The red dot, from the passes, the VIP daily reward and the demon growth pass's first look.
    void Redraw() override;

private:
    void OnClick();

    bool _hasInit = false;
    /// Nothing raises it; a tap clears it.
    bool _redDotFlag = false;
};

}  // namespace ember
