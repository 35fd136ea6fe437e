#pragma once

#include <cstdint>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class ScrollView;
class Text;
class UIButton;
struct ClickTraitSlotEventData;

/// One trait's icon: its level against its top, a cover while it has none, and a frame while it is chosen.
class UITraitSlot : public Component {
public:
    void SetUI(int64_t traitId, bool showLevel, bool invokeEvent);
    void SetSelected(bool isSelected);
    void OnSlotClick();

    int64_t TraitId = 0;
    bool InvokeEvent = false;

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Node> CoverObj;
    Ref<Node> SelectImageObj;
};

/// One group of the tree: a root, three branches and a leaf on each, and the lines that join them, also to
/// the leaves of the group below.
class UITraitInfoPanelSlot : public Component {
public:
    void SetUI(int traitGroupId, int64_t selectedTraitId);

    const std::vector<Ref<UITraitSlot>>& Slots() const { return TraitSlotList; }

    void Bind(Bindings& b) override;

private:
    void SetLine(size_t line, int groupId, size_t from, size_t to);

    std::vector<Ref<UITraitSlot>> TraitSlotList;
    std::vector<Ref<Image>> LineImageList;
};

/// The tree of traits, bought level by level with apples of life: every group as a row, the highest on
/// top, and the chosen trait's level, stat and price below. The upload waits until the panel closes.
class UITraitInfoPanel : public UIManagedPanel {
public:
    void RefreshUI(bool reset);
    void MoveToLastTraitPanelSlot();

    int64_t SelectedTraitId() const { return selectedTraitId; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// Every trait's level and cover, and the chosen one's stat, price and whether it can rise; the trait
    /// chosen and the tree's scroll stay.
    void Redraw() override;

private:
    void OnTraitSlotClickEvent(const ClickTraitSlotEventData& data);
    void OnLevelUpBtnClick();
    void OnResetBtnClick();
    void OnHelpBtnClick();
    void ResetTrait();

    Ref<ScrollView> ScrollRectRt;
    Ref<Node> ContentsRt;
    std::vector<Ref<UITraitInfoPanelSlot>> TraitSlotList;
    Ref<UITraitSlot> TraitSlot;
    Ref<Text> TraitTitleText;
    Ref<Text> TraitDescText;
    Ref<UIButton> LevelUpBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;

    int64_t selectedTraitId = 0;
    std::vector<int> sortedGroupIdList;
    bool shouldSaveData = false;
};

}  // namespace ember
