#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// A resource that the top bar can show: its grade frame, icon and name. A tap hands the slot to its screen.
class UIChangeTopBarResPopupSlot : public Component {
public:
    void SetUI(int64_t itemId, std::function<void(UIChangeTopBarResPopupSlot&)> onSlotClick);

    int64_t ItemId() const { return itemId; }

    void Bind(Bindings& b) override;

private:
    void OnSlotClick();

    Ref<Image> GradeImage;
    Ref<Image> ItemImage;
    Ref<Text> ItemNameText;

    int64_t itemId = 0;
    std::function<void(UIChangeTopBarResPopupSlot&)> onSlotClick;
};

}  // namespace ember
