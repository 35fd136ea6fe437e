#pragma once

#include "screens/timed_offers/TimedOfferIcon.h"

namespace ember {

class Image;

/// The game panel's shortcut to the running ad-removal discount, with its size and time left.
class UIAdRemovePackageIcon : public TimedOfferIcon {
public:
    void SetActiveIcon(bool active, bool needRedDot);
    void UpdateRedDot() { SetActiveRedDot(false); }
    /// Nothing sets it; there is one package at a time.
    int PackageId() const { return packageId; }

    void OnClickIcon() override;

    void Bind(Bindings& b) override;

protected:
    bool IsOfferOver() const override;
    /// The ad pass held from anywhere ends the discount, and its icon goes; the count goes on otherwise.
    void Redraw() override;

private:
    Ref<Image> _imageIcon;
    Ref<Text> _textDiscount;
    int packageId = 0;
};

}  // namespace ember
