#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Slider;
class Text;
class UIButton;
class UITabButton;

/// How many times to run a stage: the first tab enters it and lets the fight repeat it, paying the entry each
/// run; the second settles a cleared stage that many times at once for auto-clear tickets, and shows all that
/// it gained. Openers push it, then call `SetUI`.
class UIAutoPlayConfirmPopup : public UIManagedPanel {
public:
    enum class TabType {
        AUTO_PLAY = 0,
        AUTO_CLEAR = 1
    };

    /// Every count is capped at this.
    static constexpr int MAX_AUTO_RETRY_COUNT = 1000;
    /// The count button that sets the most.
    static constexpr int MAX_COUNT_BUTTON = 999;
    static constexpr double SAVE_DATA_TO_SERVER_DELAY = 0.25;

    void SetUI(int64_t stageId, bool isRetry, bool showInfoText, bool autoBattleMode);
    void RefreshUI();
    void SetCurTabType(TabType type);

    void OnTabBtnClick(int index);
    void OnSliderGaugeChange(float value);
    void OnCountBtnClick(int count);
    void OnEnterBtnClick();
    void StartAutoClear();

    TabType CurTabType() const { return curTabType; }
    int CurCount() const { return curCount; }
    int MaxCount() const { return maxCount; }

    void Bind(Bindings& b) override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;

protected:
    /// The most runs that the keys or the tickets held pay for, the count and the entry's cost; the tab and
    /// the count chosen stay while they can be paid.
    void Redraw() override { RefreshUI(); }

private:
    void ClampCount();
    void UpdateCountUI();
    void UpdateAutoClearCountUI();
    void RedrawCount();
    void StartAutoPlay();
    Routine StartAutoClearRoutine();

    Ref<Text> TitleText;
    Ref<Text> InfoText;
    Ref<Text> RetryCountText;
    Ref<Slider> RetryCountGauge;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> EnterBtn;
    Ref<Node> DescObj;
    std::vector<Ref<UITabButton>> TabBtnList;

    TabType curTabType = TabType::AUTO_PLAY;
    int64_t StageId = 0;
    int64_t ThemeId = 0;
    int curCount = 0;
    int maxCount = 0;
    bool isRetry = false;
    bool showInfoText = false;
    bool autoBattleMode = false;
    RoutineSlot startAutoClearRoutine;
};

}  // namespace ember
