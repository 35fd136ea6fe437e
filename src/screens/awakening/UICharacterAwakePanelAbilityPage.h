#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/PromotionType.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One cell of the three by three grid of awakening abilities, or one of the lines through it.
class UICharacterAwakePanelAbilitySlot : public Component {
public:
    void SetUI(PromotionType type, int index);

    PromotionType CurType = PromotionType::RED1;
    int Index = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> LockObj;
    Ref<Node> LevelObj;
    Ref<Text> LevelText;
};

/// The second tab of the awakening, open from level 100: each draw raises one cell of the grid, and a line
/// of three cells gives a bonus of its lowest.
class UICharacterAwakePanelAbilityPage : public Component {
public:
    void SetUI(PromotionType type);
    void RefreshUI();
    void OnAcquireBtnClick();

    PromotionType CurPromotionType = PromotionType::RED1;

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UICharacterAwakePanelAbilitySlot>> AbilitySlotList;
    std::vector<Ref<Image>> ArrowImageList;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AbilityBtn;
};

}  // namespace ember
