#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "screens/bags/BagExpansionScreens.h"
#include "sdk/web/ResponseRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct BagExpansionData;
}

class Image;
class QuantityController;
class Text;

/// Buys a chosen number of steps of a bag's size. Each step has its own price; the popup sums them and shows
/// the size that the last one reaches.
class UIBagExpansionPopup : public UIManagedPanel {
public:
    using Rows = std::vector<const vantel::BagExpansionData*>;

    void Open(BagCategory bagCategory);
    void SetUI();
    void SetQuantityView(int quantity);
    void OnClickUpgrade();

    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }
    int Amount() const { return _amount; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// A window above, as the gem store, took the status bar away with it.
    void OnMaximize() override;
    /// The bag's step, the steps left and the price against the gems held, and the status bar while the popup
    /// is in front; the number of steps chosen stays within those left.
    void Redraw() override;

private:
    const Rows& StepRows() const;
    int CurrentStep() const;
    Task<vantel::ResponseBase> Expand(int steps) const;
    void RefreshBagScreen() const;
    Task<> ExpandRoutine();
    void ShowStatusBar() const;

    Ref<QuantityController> _quantityController;
    Ref<Text> _textCurrentCount;
    Ref<Image> _imageCost;
    Ref<Text> _textCostAmount;
    Ref<Text> _textPlus;
    Ref<Text> _textMinus;

    BagCategory _bagCategory = BagCategory::Orb;
    /// The beast demon model keeps its steps by value.
    Rows _beastDemonRows;
    int _bagId = 0;
    const vantel::BagExpansionData* _bagExpansionData = nullptr;
    const vantel::BagExpansionData* _nextBagExpansionData = nullptr;
    int64_t _costId = 0;
    int _amount = 0;
    int _minQuantity = 1;
    int _maxQuantity = 1;
};

}  // namespace ember
