#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class UITabButton;

/// A floor of an old dungeon: its name, the price to enter it at its depth, and the lock until the floor
/// that opens it falls.
class UIOldDungeonPanelSlot : public Component {
public:
    using OnEnterClick = std::function<void(UIOldDungeonPanelSlot&)>;

    void SetUI(int64_t stageId, OnEnterClick onEnter);
    void OnEnterBtnClick();

    int64_t CurStageId() const { return curStageId; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> EnterBtn;
    Ref<Node> LockObj;
    Ref<Text> LockText;

    int64_t curStageId = 0;
    OnEnterClick onEnterClick;
};

/// The two old dungeons, one a tab: the gold vault and the soul well, whose floors cost more keys the deeper
/// they lie. A floor is entered through the question of how many times to fight it.
class UIOldDungeonPanel : public UIManagedPanel {
public:
    enum class TabType {
        GOLD = 0,
        EXP = 1
    };

    void SetUI();
    void RefreshUI(bool reset);
    void AfterTabBtnClick(TabType type);
    void OnTabBtnClick(int index);
    int64_t GetCurrentThemeId() const;

    TabType CurTabType() const { return curTabType; }
    const std::vector<int64_t>& Stages() const { return sortedStageIdList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// Each floor's price, lock and whether it can be entered with the keys held; the tab and the list's
    /// place stay.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIOldDungeonPanelSlot& slot);
    void OnSlotEnterBtnClick(UIOldDungeonPanelSlot& slot);

    Ref<Image> StageImage;
    Ref<Image> ElementImage;
    std::vector<Sprite> StageSpriteList;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> SlotListView;

    TabType curTabType = TabType::GOLD;
    std::vector<int64_t> sortedStageIdList;
};

}  // namespace ember
