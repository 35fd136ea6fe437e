#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// The card of one soul stone: its icon in its grade's colour, black until it is held, and a gauge of the
/// copies towards the five that compose the next.
class UISoulStoneSlot : public Component {
public:
    using ClickAction = std::function<void(UISoulStoneSlot&)>;

    void SetUI(int64_t soulStoneId, int count, ClickAction click, int index);
    /// A plain count in place of the gauge, as a result shows it.
    void SetNormalCountText(int count);
    void OnClick();

    int64_t Id = 0;
    int Count = 0;
    int Index = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> CountText;
    Ref<Node> GaugeObj;
    Ref<Image> GaugeCountImage;
    Ref<Text> GaugeCountText;

    ClickAction onClick;
};

}  // namespace ember
