#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIOfflineRewardPopupSlot;
class UIReuseScrollView;

/// The covenant's reward: the time gathered since the last receipt against its maximum, the blood essence
/// earned a minute, what the time is worth now, and its receipt.
class UICovenantofBloodRewardPopup : public UIManagedPanel {
public:
    void SetUI();
    /// Draws the time gathered and its gauge.
    void UpdateTime();
    /// Recomputes the essence that the time gathered is worth.
    void UpdateDropItem();
    void OnClickReceive();
    Task<> AsyncReceive();
    void OnClickClose();
    void OnUpdateItem(int index, UIOfflineRewardPopupSlot& slot);

    TimeSpan RewardTime() const { return rewardTimeSpan; }
    /// The blood essence previewed (after a receipt: granted); 0 when none.
    Decimal PreviewedEssence() const;
    const std::vector<DropItemData>& Rewards() const { return sortedDropItemList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}
    /// The time gathered and the essence that it is worth, from the covenant as the server last gave it.
    void Redraw() override;

private:
    void Init();
    int64_t WholeRewardMinutes() const;
    /// Redraws the time, and the essence when a whole minute has passed since it was worked out.
    void FollowClock();
    Routine TimeRoutine();
    Routine ShowRoutine();
    void GrantAndShow();

    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Text> _textAmounPerMinute;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> _goEmpty;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonReceive;
    Ref<Button> _buttonHelp;

    TimeSpan rewardTimeSpan;
    int64_t rewardTicks = 0;
    std::map<int64_t, Decimal> _dropItemMap;
    std::vector<DropItemData> sortedDropItemList;
    bool _init = false;
    /// The whole minutes that the essence shown was worked out for.
    int64_t previewedMinutes = 0;
    RoutineSlot timeRoutine;
    RoutineSlot showRoutine;
};

}  // namespace ember
