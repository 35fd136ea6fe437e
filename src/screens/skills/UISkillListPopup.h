#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class UISkillSlot;

/// Chooses the skill into which a skill stone is set: the owned skills, optionally without those that hold a
/// stone already, asking before a stone is replaced.
class UISkillListPopup : public UIManagedPanel {
public:
    void SetUI(int64_t stoneDBKey, std::function<void()> onSelect);
    void RefreshUI();
    void OnIncldueEquippedSkillBtn();
    void OnSkillSlotClick(UISkillSlot& slot);

    static bool IsExcludeEquippedSkill();
    static void SetExcludeEquippedSkill(bool exclude);

    int64_t StoneDBKey = 0;

    void Bind(Bindings& b) override;

protected:
    /// The skills learnt, their levels and whether they hold a stone, from the state now; the filter and the
    /// list's place stay.
    void Redraw() override { Draw(/*reset=*/false); }

private:
    void OnCreate() override;
    void Draw(bool reset);
    void OnUpdateSlot(int index, UISkillSlot& slot);
    void EquipSkillStone(int64_t skillId);
    void EquipChosenSkill();

    Ref<Node> EmptyText;
    Ref<Node> IncludeEquippedSkillObj;
    Ref<UIReuseScrollView> SlotListView;

    std::vector<int64_t> sortedIdList;
    std::function<void()> onSelect;
    int64_t chosenSkillId = 0;
};

}  // namespace ember
