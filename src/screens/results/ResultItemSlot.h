#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/values/DropItemData.h"

namespace ember {

class Image;
class Text;

/// One reward in a result: the item in a frame of its grade and the amount. A tap tells of the reward, unless
/// the screen gives a tap of its own.
class ResultItemSlot : public Component {
public:
    /// A count of 0 is left out.
    void SetUI(const DropItemData& reward, std::function<void(ResultItemSlot&)> onClick = {});

    const DropItemData& Reward() const { return reward; }
    Ref<Text> CountText() const { return slotCount; }

    void Bind(Bindings& b) override;

private:
    void OnClick();

    Ref<Node> frame;
    Ref<Image> slotIcon;
    Ref<Text> slotCount;

    DropItemData reward;
    std::function<void(ResultItemSlot&)> onClick;
};

}  // namespace ember
