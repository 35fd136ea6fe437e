#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class AutoBattleCheckBox;
class Image;
class Text;
class UIButton;
class UIReddot;
class UIReuseScrollView;
class UIStagePopupMajorDropList;
struct StageInfoData;

/// A stage of a boss challenge: its number, the entry cost, the first-clear glow and the drop list.
class UIChallengeBossInfoPopupSlot : public Component {
public:
    using StageCallback = std::function<void(int64_t)>;

    void SetUI(int64_t stageId, StageCallback onStageStart, StageCallback onDropInfoClick);
    void OnConfirmBtnClick();
    void OnDropInfoClick();

    void Bind(Bindings& b) override;

private:
    Ref<Text> StageNameText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> EnterBtn;
    Ref<Node> GlowObj;
    Ref<UIReddot> ButtonReddot;

    int64_t stageId = 0;
    StageCallback onStageStart;
    StageCallback onDropInfoClick;
};

/// The entry of the boss challenges of the map: the theme's boss before its background, every stage with its
/// number and entry cost, and the auto-play popup to start one.
class UIChallengeBossInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t themeId);

    const std::vector<const StageInfoData*>& Stages() const { return sortedStageList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    /// Each stage's cost, lock and clear and whether a clear may go on, from the state now; the list stays
    /// where it was scrolled to.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIChallengeBossInfoPopupSlot& slot);
    void OnStageStart(int64_t stageId);

    Ref<UIStagePopupMajorDropList> MajorDropList;
    Ref<Text> TitleText;
    Ref<Image> BossImage;
    Ref<Image> ElementImage;
    Ref<UIReuseScrollView> SlotListView;
    Ref<AutoBattleCheckBox> autoBattle;

    std::vector<const StageInfoData*> sortedStageList;
};

}  // namespace ember
