#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UIItemSlot;
class Text;
class UIReuseScrollView;

/// One reward row: the item, and its amount with the bonus that the player's stat adds. The covenant of
/// blood's reward list shows its rows with the covenant's bonus.
class UIOfflineRewardPopupSlot : public Component {
public:
    void SetUI(int64_t itemId, Decimal amount);
    void CovenantofBloodRewardSetUI(int64_t itemId, Decimal amount);
    void ShowFx();
    void OnClickItemSlot();

    int64_t ItemId() const { return itemId; }

    void Bind(Bindings& b) override;

private:
    /// The bonus is in per cent of the amount, rounded down.
    void Show(int64_t newItemId, Decimal amount, double bonusPercent);

    Ref<UIItemSlot> ItemSlot;
    Ref<Text> ItemNameText;
    int64_t itemId = 0;
};

/// What the time away brought: how long, the level and its gauge, and a row for each reward. The reward is
/// granted before it opens; the popup only shows it.
class UIOfflineRewardPopup : public UIManagedPanel {
public:
    using RewardMap = OrderedMap<int64_t, Decimal>;

    void SetUI(int offlineMin, int64_t totalExp, const RewardMap& dropItemMap);

    /// "25:30" for 1,530 minutes: hours are not wrapped.
    static std::string AwayText(int offlineMin);

    const std::vector<DropItemData>& Rewards() const { return sortedDropItemList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The reward stays what was granted; the level, its gauge and the stat's bonus are the player's now.
    void Redraw() override;

private:
    void ShowLevel();
    void OnUpdateItem(int index, UIOfflineRewardPopupSlot& slot);
    Routine ShowRoutine();

    Ref<Text> LevelText;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Text> TimeText;
    Ref<UIReuseScrollView> SlotListView;

    std::vector<DropItemData> sortedDropItemList;
    RoutineSlot showRoutine;
};

}  // namespace ember
