#pragma once

#include <vector>

#include "tables/types/RuneType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIDefaultStatSlot;
class UIReuseScrollView;
class UIRuneCollectionPanelSlot;
class UITabButton;
struct RuneCollectionInfoData;

/// The rune collection: an entry for every collectable rune, which opens when a rune of that id first reaches
/// +10 and gains a point with every further one. Points buy levels, which pay a reward and raise the entry's
/// stat. The window lists the entries of one kind, those that can level up first, and sums what they give.
class UIRuneCollectionPanel : public UIManagedPanel {
public:
    void SetUI(RuneType type);
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);
    void OnLevelUpAllBtnClick();

    const std::vector<const RuneCollectionInfoData*>& SortedRuneCollectionData() const {
        return sortedRuneCollectionData;
    }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    void SortEntries();
    void OnUpdateStat(int index, UIDefaultStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }
    void OnUpdateSlot(int index, UIRuneCollectionPanelSlot& card);
    int OnGetSlotCount() const { return static_cast<int>(sortedRuneCollectionData.size()); }

    Ref<UIReuseScrollView> CollectionStatListView;
    Ref<UIReuseScrollView> SlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> EmptyStatText;

    RuneType curTabType = RuneType::NONE;
    std::vector<const RuneCollectionInfoData*> sortedRuneCollectionData;
    std::vector<StatData> sortedStatList;
};

}  // namespace ember
