#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sdk/cloud/fishing_event/FishingEventRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;
class UIRankingEventPhaseSlot;
class UITabButton;

/// The jackpot's winner and rewards of each fishing day; a day without a winner stays locked.
class UIFishingEventRecord : public UIManagedPanel {
public:
    static constexpr int DAY_COUNT = 3;

    void SelectDay(int day);
    /// From 1; -1 while no day has a winner.
    int SelectedDay() const { return selectDay; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void OnClickDay(int index);
    void HideRewards();

    Ref<UIRankingEventPhaseSlot> rankSlot;
    std::vector<Ref<UIItemSlot>> rewardSlots;
    std::vector<Ref<Text>> tabTexts;
    std::vector<Ref<UITabButton>> tabs;
    std::vector<Ref<Node>> tabLocks;
    std::array<std::optional<vantel::ResponseFishingEventHistory>, DAY_COUNT> dayRanking;
    std::array<std::optional<std::vector<vantel::MailBundleDto>>, DAY_COUNT> dayRewards;
    int selectDay = -1;
    bool initFlag = false;
};

}  // namespace ember
