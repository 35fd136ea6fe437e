#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class MagicLabGolemCache;
}

class Button;
class DemonDealQuantityController;
class Image;
class Text;

/// How much of the golem's material to feed it. The server takes the material; the held count follows once
/// it has.
class UIDemonTownGolemInputPopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<const Player::MagicLabGolemCache> golemCache, std::function<void()> callback);
    void SetUI();
    void SetQuantityView(int value);
    void SetGauge();
    void OnClickUpgrade();
    bool IsOpen() const;

    int64_t TargetStoreItemId = 0;
    int MinQuantity = 1;
    int MaxQuantity = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The price of the amount chosen against the material held, which the lumber mill cuts meanwhile; the
    /// amount stays.
    void Redraw() override;

private:
    void InitializeView();
    /// The player's count of the material, held within the bounds.
    int StartingQuantity() const;
    Task<> InputRoutine();

    Ref<Text> _textMin;
    Ref<Text> _textMax;
    Ref<Text> _textTitle;
    Ref<Button> _buttonUpgrade;
    Ref<Button> _buttonClose;
    Ref<DemonDealQuantityController> _quantityController;
    Ref<Text> _textGauge;
    Ref<Image> _imageGauge;
    Ref<Image> _imageTotalGauge;
    Ref<Text> _textCostAmount;
    Ref<Image> _imageCost;
    bool _isInitialized = false;
    /// The amount the popup last started the picker at, before the player chose another.
    int _startedQuantity = 0;
    std::shared_ptr<const Player::MagicLabGolemCache> _golemCache;
    std::function<void()> _callback;
};

/// Opens the popup over the golem; `onFed` runs after a feeding the server took.
void OpenGolemInputPopup(std::shared_ptr<const Player::MagicLabGolemCache> golemCache,
                         std::function<void()> onFed);

}  // namespace ember
