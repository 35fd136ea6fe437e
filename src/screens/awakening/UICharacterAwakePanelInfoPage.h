#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/PromotionType.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One of the ten awakening stats: its level in two gauges, the lower filled by each ten levels, and a lock
/// while it has none.
class UICharacterAwakePanelStatSlot : public Component {
public:
    void SetUI(PromotionType type, int index, bool includeAbilityStat);

    void Bind(Bindings& b) override;

private:
    Ref<Text> StatValueText;
    Ref<Text> NumberText;
    Ref<Image> MiddleGaugeImage;
    Ref<Image> FrontGaugeImage;
    Ref<Node> LockObj;
    Ref<Node> FxCurrent;
};

/// The first tab of the awakening: the ten stats of a class and the button that awakens it one level.
class UICharacterAwakePanelInfoPage : public Component {
public:
    void SetUI(PromotionType type, std::function<void()> onAwakeAction);
    void RefreshUI();
    void OnAwakeBtnClick();
    void OnIncludeAbilityStatBtnClick();

    PromotionType CurType = PromotionType::RED1;

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    std::vector<Ref<UICharacterAwakePanelStatSlot>> StatSlotList;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AwakeBtn;
    Ref<Node> IncludeAbilityStatCheckObj;

    std::function<void()> onAwake;
    bool includeAbilityStat = true;
};

}  // namespace ember
