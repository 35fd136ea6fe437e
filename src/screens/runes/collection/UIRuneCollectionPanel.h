#pragma once

#include <vector>

#include "screens/collection/UICollectionBookPanel.h"
#include "tables/types/RuneType.h"

namespace ember {

class UIRuneCollectionPanelSlot;
struct RuneCollectionInfoData;

/// The rune collection: an entry for every collectable rune, which opens when a rune of that id first reaches
/// +10 and gains a point with every further one. Points buy levels, which pay a reward and raise the entry's
/// stat. The window lists the entries of one kind, those that can level up first, and sums what they give.
class UIRuneCollectionPanel : public UICollectionBookPanel {
public:
    UIRuneCollectionPanel();

    void SetUI(RuneType type);
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset) override;
    void OnLevelUpAllBtnClick();

    const std::vector<const RuneCollectionInfoData*>& SortedRuneCollectionData() const {
        return sortedRuneCollectionData;
    }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void SortEntries();
    void OnUpdateSlot(int index, UIRuneCollectionPanelSlot& card);
    void AfterLevelUp(int64_t runeId);
    int OnGetSlotCount() const { return static_cast<int>(sortedRuneCollectionData.size()); }

    RuneType curTabType = RuneType::NONE;
    std::vector<const RuneCollectionInfoData*> sortedRuneCollectionData;
};

}  // namespace ember
