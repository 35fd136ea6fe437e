#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
struct StageInfoData;

/// One theme boss of the overview: its portrait in the colour of its difficulty, and whether it is locked or
/// already beaten today.
class UITotalThemeBossPopupSlot : public Component {
public:
    void SetUI(int64_t stageId, bool isLastBoss);

    int64_t StageId() const { return stageId; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> BossImage;
    Ref<Image> GradeImage;
    Ref<Text> NameText;
    Ref<Node> ArrowObj;
    Ref<Node> ClearObj;
    Ref<Node> CloseObj;

    int64_t stageId = 0;
};

/// Every theme boss, the highest at the top: it can fight all the available ones in turn, or settle those
/// beaten before at once with auto-clear tickets.
class UITotalThemeBossPopup : public UIManagedPanel {
public:
    void RefreshUI(bool reset);
    int GetAutoPlayStageCount() const;
    int GetAutoClearMaxCount() const;
    void OnAutoBattleBtnClick();
    void OnAutoPlayBtnClick();
    void AutoClearThemeBoss(int maxCount);

    const std::vector<const StageInfoData*>& Stages() const { return sortedStageList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The bosses' marks, the run and the tickets' count, from the state now; the list stays where it was
    /// scrolled to.
    void Redraw() override { Draw(/*reset=*/false); }

private:
    void Draw(bool reset);
    void OnUpdateItem(int index, UITotalThemeBossPopupSlot& slot);

    Ref<UIReuseScrollView> SlotListView;
    Ref<UIButton> ConfirmBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AutoPlayBtn;

    std::vector<const StageInfoData*> sortedStageList;
};

}  // namespace ember
