#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "tables/values/DropItemData.h"

namespace ember {

class Button;
class Node;
class SummonEventDrawSlot;
class Text;
class UIBulkGridResultPopup;
class UIButton;
class UIGachaSlotSummonButton;
class UIReuseScrollView;
class UISummonEventDrawMissionSlot;

/// The summon event's draw board: 25 rewards that a highlight runs around while the server draws, stopping
/// on each drawn one. Beside it the draw missions, the player's total draws and the time left. Auto draw
/// repeats until stopped or out of the cost; skip shortens the run of the highlight.
class SummonEventContentDraw : public Component, public ISummonEventPanel {
public:
    static constexpr int BOARD_SLOTS = 25;
    /// The highlight's path: the outer ring, the inner ring, the centre, and both rings again.
    static constexpr std::array<int, 44> spinOrderIndexes = {
        0,  1,  2,  3,  4,  9,  14, 19, 24, 23, 22, 21, 20, 15, 10, 5,  6,  7,  8,  13, 18, 17,
        16, 11, 12, 13, 18, 17, 16, 11, 6,  7,  8,  9,  14, 19, 24, 23, 22, 21, 20, 15, 10, 5};

    enum SpinState {
        WAITING = 0,
        SLOWING = 1,
        STOPPING = 2,
        STOPPED = 3,
        SHOWING = 4
    };

    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Draw;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override;
    void Redraw() override;
    bool IsRunning() const override { return IsOnGacha; }

    void SetAutoGacha(bool isAuto);
    void OnClickAutoGacha();
    void SetSkip(bool isSkip);
    void OnClickSkip();
    void RequestSummonOnce();
    void RequestSummonTen();
    void RequestSummon(int amount);
    void UpdateGachaButton();
    void UpdateUITotalSummonCount();
    void OnNotEnoughCost();
    static bool GetItemAcquisition(MailType mailType, int64_t itemId);
    void StartSpinAnimation();
    void StopSpinAnimation();
    void ClearAllSlot();
    bool IsInResultIndexes(int position) const;
    std::vector<int> GetReceiveAbleMissionIds() const;
    void Close();

    bool IsAutoGachaMode = false;
    bool IsOnGacha = false;
    bool IsSkip = false;
    int SpinType = WAITING;
    int CurrentSpinIndex = 0;
    int CurrentSummonAmount = 1;
    std::vector<int> resultIndexes;
    std::optional<vantel::ResponseGetSummonEventMission> CachedSummonEventMission;

    void Bind(Bindings& b) override;

private:
    Task<> AsyncShow(int eventId, std::function<void()> onShown);
    void SetUpBoard();
    void SetUpButtons();
    void FocusMissionList();
    Task<> AsyncRequestSummon(int amount);
    /// One cycle of a draw run; false when the run ends.
    Task<bool> AsyncSummonCycle(int amount, int64_t costItemId, int cost);
    void ShowResults(const vantel::ResponsePostSummonEventDraw& answer, std::vector<DropItemData> results,
                     bool affordable);
    Task<> PostReceiveAllReward();
    void MarkReceived(const std::vector<int>& ids, bool received);
    int GetMissionSlotCount() const;
    void OnUpdateMissionSlot(int index, UISummonEventDrawMissionSlot& slot);
    Routine SpinRoutine();
    Routine TimerRoutine();
    void LandOn(int position, std::map<int, int>& counts);
    bool CanPay(int cost) const;

    Ref<Text> _textTitle;
    Ref<Text> _textRemainTime;
    Ref<Button> _buttonChanceInfo;
    std::vector<Ref<SummonEventDrawSlot>> _summonEventDrawSlots;
    std::vector<Ref<UIGachaSlotSummonButton>> _buttonSummons;
    Ref<UIButton> _buttonAutoGacha;
    Ref<Node> _goAutoGachaCheck;
    Ref<UIReuseScrollView> _scrollMission;
    Ref<Text> _textTotalSummonCount;
    Ref<Node> _goSkipCheck;
    Ref<UIButton> _buttonSkip;
    Ref<Button> _buttonClose;

    int _targetSummonEventId = -1;
    const vantel::SummonEventData* TargetSummonEventData = nullptr;
    /// The rewards worth the acquisition popup, gathered in a draw run.
    std::shared_ptr<std::deque<vantel::MailBundleDto>> _itemQueue =
        std::make_shared<std::deque<vantel::MailBundleDto>>();
    std::optional<DateTime> _lastCheckTime;
    std::vector<const vantel::SummonEventSummonData*> SummonItemDatas;
    std::map<int, int> SummonItemIndexByIdDic;
    std::vector<const vantel::SummonEventMissionData*> SummonMissionDatas;
    /// In the order of the missions.
    std::vector<vantel::SummonEventMissionDto> SummonEventMissionDtoDic;
    RoutineSlot timerRoutine;
    RoutineSlot spinRoutine;
    /// The results of the run's last draw.
    Ref<UIBulkGridResultPopup> _resultGrid;
};

}  // namespace ember
