#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIItemSlot;
class UIReddot;

/// One level of a mission pass: its number, the free rewards and the premium ones, and the cover of the
/// premium side. Each setter returns the row.
class ViewMissionPassRewardSlot : public Component {
public:
    ViewMissionPassRewardSlot& SetTextNumber(std::string_view text);
    ViewMissionPassRewardSlot& SetActiveOnLine(bool active);
    ViewMissionPassRewardSlot& SetActiveOnNumber(bool active);
    ViewMissionPassRewardSlot& SetActiveBlock(bool active);
    ViewMissionPassRewardSlot& SetEnabledBack(bool enabled);
    ViewMissionPassRewardSlot& SetActive(bool active);
    /// Replaces the cover's actions; an empty action leaves it doing nothing.
    ViewMissionPassRewardSlot& SetOnClickBlock(std::function<void()> action);

    /// As many as the largest reward bundle has rewards; the red dots stand beside them, one each.
    std::vector<Ref<UIItemSlot>> PremiumUIItemSlots;
    std::vector<Ref<UIItemSlot>> NormalUIItemSlots;
    std::vector<Ref<UIReddot>> PremiumRedDots;
    std::vector<Ref<UIReddot>> NormalRedDots;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textNumber;
    Ref<Node> _goOnLine;
    Ref<Node> _goOnNumberBack;
    Ref<Node> _goBlock;
    Ref<Button> _buttonBlock;
    Ref<Image> _imageBack;
};

}  // namespace ember
