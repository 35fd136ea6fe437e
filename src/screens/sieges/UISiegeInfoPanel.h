#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReddot;
class UIReuseScrollView;
class UITabButton;
class UITweenPosition;
enum class SiegeRewardType;
struct SiegeRewardInfoData;

/// One reward of the sieges: the item and its amount a period, the progress of the period, what has
/// accumulated, and the start or the condition that opens it.
class UISiegeInfoPanelSlot : public Component {
public:
    void SetUI(int64_t siegeRewardId, std::function<void(UISiegeInfoPanelSlot&)> onStartProduce);
    /// Whole periods since the start, up to the cap.
    int64_t GetPassedCount() const;
    void UpdateUIRelateWithTime();
    void OnProduceBtnClick();

    int64_t SiegeRewardId() const { return siegeRewardId; }

    void Bind(Bindings& b) override;

private:
    Routine TimerRoutine();
    void ShowPeriodFx();
    void HidePeriodFx();

    Ref<Node> RootFx;
    Ref<UIItemSlot> ItemSlot;
    Ref<Text> NameText;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<UITweenPosition> ArrowTweener;
    Ref<Text> ItemCountText;
    Ref<Node> LockObj;
    Ref<Text> OpenConditionText;
    Ref<Node> ProduceBtnObj;

    int64_t lastPassedCount = 0;
    int64_t siegeRewardId = 0;
    /// The flash of the last completed period, which belongs to the reward of this binding.
    Ref<Node> periodFx;
    std::function<void(UISiegeInfoPanelSlot&)> onStartProduce;
    RoutineSlot timerRoutine;
};

/// The items that cleared sieges produce over time: how many sieges have fallen, the hourly yield of what
/// produces, and the rewards of three tabs, to start and to collect.
class UISiegeInfoPanel : public UIManagedPanel {
public:
    /// The lines of the summary, in order.
    enum class InfoTextType {
        SIEGE_COUNT,
        GOLD_PER_HOUR,
        BLUE_GEM_PER_HOUR,
        DARK_STONE_PER_HOUR,
        MONSTER_MEAT_PER_HOUR,
        MATERIAL_PER_HOUR,
        EQUIPMENT_PER_HOUR
    };

    void SetUI();
    void SetTabType(SiegeRewardType type);
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);
    void ScrollingToStartProducingItem();
    void RefreshReddot();
    void OnAcquireBtnClick();
    void OnStartProduce(UISiegeInfoPanelSlot& slot);

    /// The tab of a reward, by its item; absent for an item that fits none.
    static std::optional<SiegeRewardType> TypeOf(const SiegeRewardInfoData& row);

    SiegeRewardType CurTabType() const { return curTabType; }
    const std::vector<const SiegeRewardInfoData*>& Rows() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The yields, the tab's rewards with what they gathered, the collect button and the tabs' red dots;
    /// the tab and the list's place stay.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateItem(int index, UISiegeInfoPanelSlot& slot);
    Routine TimerRoutine();

    std::vector<Ref<Text>> InfoValueTextList;
    Ref<UIReuseScrollView> SlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<UIReddot>> TabBtnReddotList;
    Ref<UIButton> AcquireBtn;

    bool receiveReward = false;
    RoutineSlot timerRoutine;
    SiegeRewardType curTabType{};
    std::vector<const SiegeRewardInfoData*> sortedDataList;
};

}  // namespace ember
