#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One cell of a soldier's trait board: its stat at its grade, and a lock until it is rolled.
class UISoldierInfoPanelTraitSlot : public Component {
public:
    void SetUI(int64_t traitId, int grade);
    void ShowFx();

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> LockObj;
    Ref<Node> flash;
    int64_t shownTraitId = 0;
};

/// The trait tab of the soldier info panel: sixteen cells raised in turn by each roll, and nine lines
/// across the board whose grade is that of their lowest cell.
class UISoldierInfoPanel_Trait : public Component {
public:
    void SetUI(int64_t soldierId);
    void RefreshUI();
    void OnAddTraitBtnClick();
    void OnInfoBtnClick();

    int64_t SoldierId = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void ShowChanges(const std::vector<int>& changedKeys);

    std::vector<Ref<UISoldierInfoPanelTraitSlot>> TraitSlotList;
    std::vector<Ref<Image>> ArrowImageList;
    Ref<Text> DescText;
    Ref<UIButton> TraitBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;

    std::vector<int64_t> soldierIdList;
};

}  // namespace ember
