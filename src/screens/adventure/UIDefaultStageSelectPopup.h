#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Sprite.h"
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
struct ThemeInfoData;

/// A stage of the stage list: its name, its entry button (with the entry cost where the theme has one) and
/// the button that lists its drops.
class UIDefaultStageSelectPopupSlot : public Component {
public:
    using StageCallback = std::function<void(int64_t)>;

    void SetUI(int64_t stageId, StageCallback onStartStage, StageCallback onDropInfoClick);
    void OnConfirmBtnClick();
    void OnDropInfoClick();

    int64_t StageId() const { return stageId; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> StageNameText;
    Ref<UIButton> EnterBtn;
    Ref<UIButton> CostEnterBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Node> GlowObj;
    Ref<UIReddot> ButtonReddot;
    Ref<UIReddot> CostButtonReddot;

    int64_t stageId = 0;
    StageCallback onStartStage;
    StageCallback onDropInfoClick;
};

/// The stages of an adventure or dungeon theme, to start one of them: the theme's picture, name, element and
/// major drops, a slot a stage (the boss stages aside), and for the dungeons the box that goes on to the next
/// stage after a clear.
class UIDefaultStageSelectPopup : public UIManagedPanel {
public:
    void SetUI(int64_t themeId);

    const std::vector<const StageInfoData*>& Stages() const { return sortedStageList; }
    bool IsAutoBattle() const;
    /// An Enter of the list: a locked stage or a dungeon without keys says why, others start or ask the runs.
    void OnStartStage(int64_t stageId);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// Each stage's cost, lock and clear and whether a clear may go on, from the state now; the list stays
    /// where it was scrolled to.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIDefaultStageSelectPopupSlot& slot);
    /// The last picture of the list with the theme's name, else the first.
    Sprite StageSpriteOf(const ThemeInfoData& theme) const;

    Ref<UIStagePopupMajorDropList> MajorDropList;
    Ref<Image> StageImage;
    Ref<Text> ThemeNameText;
    /// The themes' pictures, found by name.
    std::vector<Sprite> StageSpriteList;
    Ref<UIReuseScrollView> StageListView;
    Ref<Image> ElementImage;
    Ref<AutoBattleCheckBox> autoBattle;

    std::vector<const StageInfoData*> sortedStageList;
};

}  // namespace ember
