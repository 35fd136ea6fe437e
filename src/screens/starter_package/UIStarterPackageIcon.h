#pragma once

#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;

/// The game panel's shortcut to one running starter package, with its time left.
class UIStarterPackageIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active, int packageId, bool needRedDot);
    void UpdateRedDot() { SetActiveRedDot(false); }
    int PackageId() const { return _packageId; }

    void OnClickIcon();

    void Bind(Bindings& b) override;

private:
    void StartCountdown();
    Routine CountdownRoutine(TimeSpan left);

    Ref<Image> _imageIcon;
    bool _hasInitOnce = false;
    RoutineSlot _countdownRoutine;
    int _packageId = -1;
};

}  // namespace ember
