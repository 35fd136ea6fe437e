#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class AutoBattleCheckBox;
class Image;
class Text;
class UIButton;
class UIReddot;
class UIStagePopupMajorDropList;
struct StageInfoData;

/// The stage selector of a dungeon theme: it pages through the stages, shows the selected one's boss before
/// the theme's background with its cost, element, first-clear mark and the theme's drops, and hands the stage
/// to the auto-play popup, which starts it.
class UIDragonDungeonPopup : public UIManagedPanel {
public:
    void SetUI(int64_t themeId);
    void RefreshUI();

    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnEnterBtnClick();
    void OnDropInfoClick();

    int64_t ThemeId() const { return themeId; }
    int64_t CurStageId() const { return curStageId; }

    void Bind(Bindings& b) override;

protected:
    void OnMinimize() override;
    void OnClose() override;
    void OnOpen() override;
    void OnMaximize() override;
    /// The stage paged to: its cost, whether it can start and its first-clear mark, whether a stage is left
    /// for the automatic battle and whether a clear may go on, from the state now; the boss in motion and
    /// the strip of drops, which the state does not change, stay as the player left them.
    void Redraw() override;

private:
    void Draw(bool isNewStage);
    Ref<UIStagePopupMajorDropList> MajorDropList;
    Ref<Text> TitleText;
    Ref<Image> ElementImage;
    Ref<Image> DragonImage;
    Ref<Node> LeftBtn;
    Ref<Node> RightBtn;
    Ref<UIButton> EnterBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> StageNameText;
    Ref<Node> GlowObj;
    Ref<UIReddot> ButtonReddot;
    Ref<AutoBattleCheckBox> autoBattle;

    int64_t themeId = 0;
    int64_t curStageId = 0;
    int curIndex = 0;
    std::vector<const StageInfoData*> stageDataList;
};

}  // namespace ember
