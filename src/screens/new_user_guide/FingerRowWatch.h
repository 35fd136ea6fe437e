#pragma once

#include <functional>

#include "engine/async/Ref.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class UINewUserGuideEventPopup;

/// Rides on the guide's finger over a row of a list. The list's redraw binds its rows to other entries once
/// the entries before the target change, as a drop sorts one in; this takes the finger away at the same pass,
/// before the row is drawn with another entry under it.
class FingerRowWatch : public UIStateFollower {
public:
    void Watch(Ref<UINewUserGuideEventPopup> owner, std::function<bool()> showsTheTarget);

protected:
    void Redraw() override;

private:
    Ref<UINewUserGuideEventPopup> popup;
    std::function<bool()> showsTarget;
};

}  // namespace ember
