#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/SkillStoneEffectType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;

/// One effect of the filter: its name and whether it is ticked.
class UISkillStoneOptionPopupSlot : public Component {
public:
    using SlotHandler = std::function<void(UISkillStoneOptionPopupSlot&)>;

    void SetUI(SkillStoneEffectType type, bool isActivated, SlotHandler onSelect);
    void OnSelectBtnClick();

    SkillStoneEffectType CurEffectType = SkillStoneEffectType::NONE;

    void Bind(Bindings& b) override;

private:
    Ref<Node> SelectImage;
    Ref<Text> TitleText;
    Ref<UIButton> SelectBtn;
    SlotHandler onSelect;
};

/// The filter of one of the three lists of skill stones, by their effects. Every tap is kept at once; the
/// filter cannot be left with nothing ticked.
class UISkillStoneOptionPopup : public UIManagedPanel {
public:
    void SetUI(int index);
    void RefreshUI(bool reset);

    void OnOptionSelectBtnClick(UISkillStoneOptionPopupSlot& slot);
    void OnResetBtnClick();
    void OnSelectAllBtnClick();
    void OnBackBtnClick() override;

    int selectedOptionIndex = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UISkillStoneOptionPopupSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedTypeList.size()); }

    Ref<UIReuseScrollView> SlotListView;

    std::vector<SkillStoneEffectType> sortedTypeList;
    std::set<SkillStoneEffectType> selectedTypeSet;
};

}  // namespace ember
