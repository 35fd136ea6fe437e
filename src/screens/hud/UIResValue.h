#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class Text;

/// One currency counter: the item's icon and the amount held, read afresh from the player each time it is
/// drawn. It follows the amount only while shown.
class UIResValue : public UIStateFollower {
public:
    using ValueChanged = std::function<void(UIResValue&)>;

    /// An item unknown to the table leaves icon and amount as they were, but is still followed.
    void SetUI(int64_t itemId, ValueChanged onChanged = {});
    void SetCostText();
    /// A value that is no item: the picture and the amount as given, not followed.
    void SetLook(Sprite icon, const std::string& amount);

    int64_t ItemId = 0;

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() override { SetCostText(); }
    /// Every change of an amount calls back, also one of another item, so a bar can flash as a whole.
    void OnUpdateCostValue();

    Ref<Image> CostImage;
    Ref<Text> CostText;
    ValueChanged onValueChanged;
    bool followsItem = true;
};

}  // namespace ember
