#pragma once

#include "screens/timed_offers/TimedOfferIcon.h"

namespace ember {

class Image;

/// The game panel's shortcut to one running starter package, with its time left.
class UIStarterPackageIcon : public TimedOfferIcon {
public:
    void SetActiveIcon(bool active, int packageId, bool needRedDot);
    void UpdateRedDot() { SetActiveRedDot(false); }
    int PackageId() const { return _packageId; }

    void OnClickIcon() override;

    void Bind(Bindings& b) override;

protected:
    bool IsOfferOver() const override;

private:
    Ref<Image> _imageIcon;
    int _packageId = -1;
};

}  // namespace ember
