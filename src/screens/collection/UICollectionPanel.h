#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "tables/types/ItemType.h"
#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UICollectionPanelSlot;
class UIDefaultStatSlot;
class UIReddot;
class UIReuseScrollView;
class UITabButton;
class UIToggleBtn;
struct CollectionInfoData;
struct ShowCollectionEquipmentInfo;

/// The book of equipment: for every item, eight levels that can each be registered once the player has had
/// a piece of at least that level, for blue gems and a stat for good. One equipment type a tab, the total
/// stats and a gauge of how much is done, register-all, and a switch that hides the finished rows.
class UICollectionPanel : public UIManagedPanel {
public:
    static constexpr const char* HideCompleteCollectionKey = "collection_panel_hide_item";

    struct StatData {
        StatType Type = StatType::NONE;
        double Value = 0;
    };

    void SetUI(ItemType type, bool reset);
    static bool IsCollectionHided();

    void OnTabBtnClick(int index);
    void ReceiveRewardAllBtnClick();
    void OnHideCompleteItemBtnClick(bool isOn);

    ItemType CurItemType() const { return curItemType; }
    const std::vector<const CollectionInfoData*>& SortedDataList() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The tab that the player chose, with its rows, gauge and red dots as the state now has them; the lists
    /// keep their places.
    void Redraw() override;

private:
    void SortDataList(ItemType type);
    void SetInfo(bool reset);
    void RefreshTabReddot();
    void OnShowCollectionEquipmentInfo(const ShowCollectionEquipmentInfo& info);
    void OnUpdateStat(int index, UIDefaultStatSlot& slot);
    void OnUpdateSlot(int index, UICollectionPanelSlot& slot);

    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Text> GaugePercentText;
    Ref<Node> EmptyCollectionText;
    Ref<UIReuseScrollView> CollectionStatListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<Image>> TabBtnImageList;
    std::vector<Ref<UIReddot>> TabReddotList;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIButton> ReceiveAllBtn;
    Ref<UIToggleBtn> HideToggleBtn;

    ItemType curItemType = ItemType::WEAPON;
    OrderedMap<ItemType, std::vector<const CollectionInfoData*>> cachedCollectionMap;
    std::vector<const CollectionInfoData*> sortedDataList;
    std::vector<StatData> sortedStatList;
};

}  // namespace ember
