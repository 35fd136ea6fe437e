#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class UITimeDealPackageIcon;

/// Asks the backend, from the deals' level on and then every few minutes, whether time deals are on sale,
/// and shows the main screen's time-deal icon while they are; a changed set of deals raises its red dot.
class TimeDealManager : public Component {
public:
    /// The fingerprint of a list without products.
    static constexpr int emptyHash = -1000;

    static bool IsLocked();
    static int MinLevel();

    void SetActiveTimeDeal(bool active);

protected:
    void OnStart() override;

private:
    Routine AsyncTimeDealCheck();
    UITimeDealPackageIcon* Icon();

    Ref<UITimeDealPackageIcon> timeDealIcon;
    int _lastHash = emptyHash;
    RoutineSlot checkLoop;
};

}  // namespace ember
