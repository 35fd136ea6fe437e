#pragma once

#include <cstdint>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIReuseScrollView;
class UISkillStoneSlot;

/// The stones that can go into one skill: the one it holds first, then one free stone of each kind that fits
/// it. A stone chosen here goes into the skill, or comes out of it.
class UISkillStoneListPopup : public UIManagedPanel {
public:
    void SetUI(int64_t skillId);
    void RefreshUI(bool reset);

    void OnSkillStoneSlotClick(UISkillStoneSlot& slot);
    void OnSkillStoneEquipBtnClick();
    void OnFilterOptionBtnClick();

    int64_t SkillId = 0;
    const std::vector<int64_t>& SortedDBKeyList() const { return sortedDBKeyList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The stones that fit the skill through the filter, the socketed one first; the list keeps its place.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateItem(int index, UISkillStoneSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDBKeyList.size()); }
    int64_t EquippedDBKey() const;

    Ref<Node> EmptyText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIButton> FilterBtn;

    std::vector<int64_t> sortedDBKeyList;
};

}  // namespace ember
