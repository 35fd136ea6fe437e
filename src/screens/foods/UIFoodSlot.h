#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One food card: its dish in its grade's frame, its level, and either the foods held against what one cook
/// uses or the count held.
class UIFoodSlot : public Component {
public:
    using OnClick = std::function<void(UIFoodSlot&)>;

    /// The food as the player holds it, with the gauge of what the next cook uses.
    void SetUI(int64_t foodId, OnClick onClick);
    /// A null handler makes the card inert.
    void SetUI(int64_t foodId, int count, bool showGauge, OnClick onClick);
    /// Flashes the card in its grade's colour for a moment.
    void ShowFx();
    void OnSlotClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> UpgradeText;
    Ref<Node> GaugeObj;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Text> CountText;
    OnClick onSlotClick;
    /// The flash of the last cook, handed back before the next one lights the card.
    Ref<Node> cookFlash;
};

}  // namespace ember
