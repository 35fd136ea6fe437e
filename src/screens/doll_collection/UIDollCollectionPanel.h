#pragma once

#include <functional>
#include <vector>

#include "screens/collection/UICollectionEntrySlot.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UIDefaultStatSlot;
class UIReuseScrollView;
struct DollCollectionInfoData;

/// One doll of the collection: its icon under a cover until it is first gained, its level and experience,
/// its stat, and the reward that cashing in its full levels pays.
class UIDollCollectionPanelSlot : public UICollectionEntrySlot {
public:
    void SetUI(int64_t dollId, std::function<void()> onLevelUp);
    void OnRewardBtnClick();

    int64_t DollId = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> DollImage;
    std::function<void()> onLevelUp;
};

/// The doll collection: every collectable doll gains experience as copies are gained, and five of it make a
/// level, cashed in here for a reward and a lasting stat. Dolls that can level up come first, then by grade
/// and id; the sum of every collection's stat heads the window.
class UIDollCollectionPanel : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);

    const std::vector<const DollCollectionInfoData*>& SortedDollCollectionData() const {
        return sortedDollCollectionDataList;
    }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The dolls' levels and experience in their order and the collection's total stats; both lists keep
    /// their place.
    void Redraw() override;

private:
    void SortDolls();
    void OnUpdateStat(int index, UIDefaultStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }
    void OnUpdateSlot(int index, UIDollCollectionPanelSlot& row);
    void AfterLevelUp(int64_t dollId);
    int OnGetSlotCount() const { return static_cast<int>(sortedDollCollectionDataList.size()); }

    Ref<UIReuseScrollView> CollectionStatListView;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> EmptyStatText;

    std::vector<const DollCollectionInfoData*> sortedDollCollectionDataList;
    std::vector<StatData> sortedStatList;
};

}  // namespace ember
