#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UITweenScale;

/// One day of a summon event's attendance: the day, its first reward, a glow while it can be claimed and a
/// check mark once it is. Each setter returns the row.
class SummonEventAttendanceSlot : public Component {
public:
    SummonEventAttendanceSlot& SetTextDay(std::string_view text);
    SummonEventAttendanceSlot& SetTextName(std::string_view text);
    SummonEventAttendanceSlot& SetActive(bool active);
    SummonEventAttendanceSlot& SetActiveGlow(bool active);
    SummonEventAttendanceSlot& SetActiveReceivedCheck(bool active);
    SummonEventAttendanceSlot& SetSpriteItem(Sprite sprite);
    /// Replaces every earlier action; an empty one leaves the button doing nothing.
    SummonEventAttendanceSlot& SetOnClickItem(std::function<void()> action);
    /// Stamps the check mark on and lights the row.
    SummonEventAttendanceSlot& PlayReceiveCheckAnimation();
    /// Leaves the check mark as it ends.
    SummonEventAttendanceSlot& StopReceiveCheckAnimation();
    Image& ImageItem() const { return *_imageItem; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textDay;
    Ref<Text> _textName;
    Ref<Node> _goGlow;
    Ref<Image> _imageItem;
    Ref<Node> _goReceivedCheck;
    Ref<UITweenScale> _tweenerCheck;
    Ref<Button> _buttonItem;
};

}  // namespace ember
