#pragma once

#include "engine/async/Task.h"
#include "screens/soul/DemonTrackPanel.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class DemonDealQuantityController;
class Image;
class Text;

/// Pays a chosen amount of a step's cost into the gauge of the demon deal, wing or ego: from 1 up to what the
/// step still misses, starting at what the player holds.
class DemonUpgradePopup : public UIManagedPanel {
public:
    void Open(const DemonStep& step);
    void SetUI();
    void SetQuantityView(int quantity);
    void SetGauge();
    void OnClickUpgrade();

    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }

    void Bind(Bindings& b) override;

protected:
    /// The gauge, the bounds and the price against what is held; an amount that the player chose stays
    /// within the bounds, one left where it started follows what is held.
    void Redraw() override;
    /// The panel of the track, which opened the popup and is redrawn after each payment.
    virtual DemonTrackPanel* Panel() const = 0;

private:
    const DemonTrack& Track() const;
    DemonTrackState State() const;
    int UsableQuantity() const;
    /// All but the amount chosen.
    void DrawBounds();
    void ChooseQuantity(int quantity);
    Task<> UpgradeRoutine();

    Ref<Text> _textTitle;
    Ref<Text> _textMin;
    Ref<Text> _textMax;
    Ref<DemonDealQuantityController> _quantityController;
    Ref<Text> _textGauge;
    Ref<Image> _imageGauge;
    Ref<Image> _imageTotalGauge;
    Ref<Image> _imageCost;
    Ref<Text> _textCostAmount;

    DemonStep _step;
    int _minQuantity = 1;
    /// Where the amount started, from what was held.
    int _startQuantity = 1;
    int _maxQuantity = 1;
};

class UIDemonDealPopup : public DemonUpgradePopup {
protected:
    DemonTrackPanel* Panel() const override;
};

class UIDemonWingPopup : public DemonUpgradePopup {
protected:
    DemonTrackPanel* Panel() const override;
};

class UIDemonEgoPopup : public DemonUpgradePopup {
protected:
    DemonTrackPanel* Panel() const override;
};

/// Opens the popup of a kind over its panel for the step being filled.
template <class Popup>
void OpenDemonUpgradePopup(const DemonStep& step) {
    if (Ref<Popup> popup = UIManagedPanel::Get<Popup>()) {
        popup->Open(step);
    }
}

}  // namespace ember
