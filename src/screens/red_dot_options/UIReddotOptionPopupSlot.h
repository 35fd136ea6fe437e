#pragma once

#include "engine/scene/Component.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class Text;
class UIButton;

/// One kind of red dot, with the buttons that switch it on and off.
class UIReddotOptionPopupSlot : public Component {
public:
    void SetUI(ReddotType type);
    void RefreshUI();
    void OnTurnOnBtnClick();
    void OnTurnOffBtnClick();

    ReddotType CurType() const { return curType; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<UIButton> TurnOnBtn;
    Ref<UIButton> TurnOffBtn;

    ReddotType curType{};
};

}  // namespace ember
