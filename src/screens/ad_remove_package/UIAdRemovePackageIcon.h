#pragma once

#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;

/// The game panel's shortcut to the running ad-removal discount, with its size and time left.
class UIAdRemovePackageIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active, bool needRedDot);
    void UpdateRedDot() { SetActiveRedDot(false); }
    /// Nothing sets it; there is one package at a time.
    int PackageId() const { return packageId; }

    void OnClickIcon();

    void Bind(Bindings& b) override;

private:
    void StartCountdown();
    Routine CountdownRoutine(TimeSpan left);

    Ref<Image> _imageIcon;
    Ref<Text> _textDiscount;
    bool _hasInitOnce = false;
    RoutineSlot _countdownRoutine;
    int packageId = 0;
};

}  // namespace ember
