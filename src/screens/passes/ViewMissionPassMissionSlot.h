#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIReddot;

namespace vantel {
class VantelButton;
}

/// One mission of a mission pass: what to do, how far it is, the experience it gives, the button that takes
/// it and the way to where it is done. Each setter returns the row.
class ViewMissionPassMissionSlot : public Component {
public:
    ViewMissionPassMissionSlot& SetTextTitle(std::string_view text);
    ViewMissionPassMissionSlot& SetTextExp(std::string_view text);
    ViewMissionPassMissionSlot& SetTextProcessAmount(std::string_view text);
    ViewMissionPassMissionSlot& SetActiveBlock(bool active);
    ViewMissionPassMissionSlot& SetActivePassDesc(bool active);
    ViewMissionPassMissionSlot& SetActiveCompleteText(bool active);
    ViewMissionPassMissionSlot& SetActive(bool active);
    /// Shows or hides both go buttons; when shown, the action is the only one of each.
    ViewMissionPassMissionSlot& SetGoQuestZoneBtn(bool active, std::function<void()> action);

    Ref<Image> ImageFillAmount;
    Ref<UIButton> UIButtonReceive;
    Ref<UIReddot> UIReddot;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Text> _textExp;
    Ref<Text> _textProcessAmount;
    Ref<Node> _goBlcok;
    Ref<Node> _goPassDesc;
    Ref<Node> _goCompleteText;
    Ref<Button> moveQuestZoneBtn;
    Ref<vantel::VantelButton> moveQuestZoneGBtn;
    std::function<void()> callback;
};

}  // namespace ember
