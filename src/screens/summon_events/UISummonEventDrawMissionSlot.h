#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;
class UIReddot;

/// One draw mission of a summon event: its reward, its progress in draws, and a glow while it can be claimed.
class UISummonEventDrawMissionSlot : public Component {
public:
    UIItemSlot& GetUIItemSlot() const { return *_uiItemSlot; }
    UISummonEventDrawMissionSlot& SetActiveGlow(bool active);
    UISummonEventDrawMissionSlot& SetTextMission(std::string_view text);
    /// Replaces every earlier action.
    UISummonEventDrawMissionSlot& SetOnClick(std::function<void()> action);
    UISummonEventDrawMissionSlot& SetActive(bool active);
    /// Lit while the mission's reward waits.
    UISummonEventDrawMissionSlot& SetRedDot(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> _uiItemSlot;
    Ref<Node> _goGlow;
    Ref<Text> _textMission;
    Ref<Button> _buttonSlot;
    Ref<UIReddot> _redDot;
};

}  // namespace ember
