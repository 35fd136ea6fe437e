#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Slider;
class Text;
class UIItemSlot;

/// Sweeps a cleared floor of the final tower some times at once: a ticket each, for the floor's repeat
/// rewards times the count. The count runs from 1 to the tickets held, which are counted in full.
class UIFinalTowerSweepPopup : public UIManagedPanel {
public:
    /// Steps of `OnCountBtnClick` that set the count rather than add to it.
    static constexpr int RESET_COUNT_STEP = 0;
    static constexpr int MAX_COUNT_STEP = 999;

    /// Draws the popup for the floor and pushes it.
    void Open(int index);
    void Init();
    void RefreshUI();
    void UpdateCountUI();
    void UpdateCountSliderUI();
    int64_t GetMaxBuyCount() const;
    void ClampCount();

    void OnCountBtnClick(int addCount);
    void OnSliderGaugeChange();
    void OnSweepBtnClick();
    void StartAutoClear();

    int64_t CurCount() const { return curCount; }
    const std::vector<DropItemData>& ResultList() const { return resultList; }

    void Bind(Bindings& b) override;

protected:
    /// Draws again, so that an opening always shows the tickets held now.
    void OnOpen() override;
    /// The tickets held, the count kept within them, and the rewards for that count.
    void Redraw() override;

private:
    /// Sweeps once the backend has counted the sweeps: one that it refuses changes nothing.
    Task<> SweepRoutine();
    /// The grid of what the sweeps gave.
    void ShowFinalTowerResult(const std::vector<DropItemData>& swept);
    /// The count that the rewards and the cost are for.
    int64_t SweepCount() const;

    Ref<Text> _textTitle;
    Ref<Image> _imageTicketIcon;
    Ref<Text> _textTicketCount;
    Ref<Text> _textTowerName;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonSweep;
    std::vector<Ref<UIItemSlot>> uIItemSlots;
    Ref<Slider> _countSlider;
    int64_t curCount = 1;
    std::vector<DropItemData> resultList;
    bool _hasInitOnce = false;
    int _curIndex = 0;
};

}  // namespace ember
