#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/PromotionType.h"

namespace ember {

class Text;
class UIButton;
class UICharacterIcon;
class UIReddot;

/// One row of the promotion page: a promotion and the button that challenges its stage, or a class with the
/// button to its ability slots or to its awakening.
class UICharacterViewPromotionSlot : public Component {
public:
    enum class BtnType {
        NORMAL = 0,
        ABILITY = 1,
        AWAKE = 2,
    };
    using OnEventBtnClick = std::function<void(UICharacterViewPromotionSlot&)>;

    void SetUI(int64_t promotionId);
    void SetAbilityUI(PromotionType type, OnEventBtnClick onClick);
    void SetCharacterAwakeUI(PromotionType type, OnEventBtnClick onClick);
    void SetActiveBtn(BtnType type);

    void OnPromotionBtnClick();
    void OnAbilityBtnClick();
    void OnAwakeBtnClick();

    int64_t Promotion = 0;
    PromotionType Type = PromotionType::NONE;

    void Bind(Bindings& b) override;

private:
    void InvokeEventBtn();

    Ref<UICharacterIcon> Icon;
    Ref<Text> TitleText;
    Ref<Text> StatText;
    Ref<Text> StatText2;
    Ref<UIReddot> AbilityBtnReddot;
    Ref<UIButton> Btn;
    Ref<UIButton> AbilityBtn;
    Ref<UIButton> AwakeBtn;
    OnEventBtnClick onEventBtnClick;
};

}  // namespace ember
