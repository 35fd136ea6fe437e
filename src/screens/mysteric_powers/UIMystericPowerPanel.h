#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class UITabButton;
class UIReddot;
struct MystericPowerInfoData;

/// One power of a mysteric group: its stat at the level reached, and a pip for each of the fifteen levels.
class UIMystericPowerPanelSlot : public Component {
public:
    void SetUI(int64_t id, int level);
    void ShowLevelUpEffect(int level);

    int64_t Id = 0;
    int Level = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> StatIconImage;
    Ref<Text> TitleText;
    Ref<Text> LevelText;
    std::vector<Ref<Image>> LevelImageList;
};

/// A tab of the mysteric groups, numbered in Roman numerals, with a red dot while the group can grow.
class UIMystericPowerTabBtn : public Component {
public:
    UIMystericPowerTabBtn& SetOnClick(std::function<void()> action);
    UIMystericPowerTabBtn& SetTabDoClick(bool isOn);
    UIMystericPowerTabBtn& SetTabText(std::string_view text);
    UIMystericPowerTabBtn& SetRedDot(bool isShown);
    void OnClick();

    void Bind(Bindings& b) override;

private:
    Ref<UITabButton> _tabButton;
    Ref<Node> _button;
    Ref<UIReddot> _reddot;
    std::function<void()> onClick;
};

/// The groups of mysteric powers: mysteric powder raises several powers of a group at once, ten times, after
/// which the group is reset for blue gems; a group whose powers are all at the top grants a bonus.
class UIMystericPowerPanel : public UIManagedPanel {
public:
    void SetUI();
    void OnGroupBtnClick(int group);
    void RefreshUI();
    void RefreshSlotList();
    void RefreshAcquireBtn();
    /// What the acquisitions that the powder held pays for cost together, or the next one's cost if none.
    Decimal GetAcquireMystericPowerCostAll() const;

    int GroupNo() const { return groupNo; }
    int MaxTabButtonCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnDisable() override;
    void OnOpen() override;
    void OnClose() override;
    /// The group's levels, prices, red dots and completion as the state has them; the group and the tabs'
    /// place stay, and the levels that an acquisition shows one step at a time go on showing so.
    void Redraw() override;
    void OnMinimize() override;
    void OnMaximize() override;

private:
    void OnUpdateTabButton(int index, UIMystericPowerTabBtn& tab);
    void SelectGroup(int group);
    void OnAcquireBtnClick();
    void OnAcquireAllBtnClick();
    void OnResetBtnClick();
    void BuyReset();
    void OnHelpBtnClick();
    bool IsLocked() const;
    Routine ShowRoutine(std::vector<int64_t> raisedIds);
    /// Gives the controls back and draws what the acquisition left, at the show's end or when it is cut
    /// short.
    void FinishShow();

    Ref<Text> TotalCountText;
    std::vector<Ref<UIMystericPowerPanelSlot>> SlotList;
    Ref<Text> ActivateLevelText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Image> CostAllImage;
    Ref<Text> CostAllText;
    Ref<Node> RetryBtnObj;
    Ref<Node> CloseObj;
    Ref<Text> RemainCountText;
    Ref<UIButton> AcquireBtn;
    Ref<UIButton> AcquireAllBtn;
    Ref<Node> RootCostObj;
    Ref<Node> WhiteEffectObj;
    Ref<Text> CompleteStatDescText;
    Ref<UIButton> HelpBtn;
    Ref<UIReuseScrollView> _scrollViewTabBtn;

    int groupNo = 1;
    std::vector<const MystericPowerInfoData*> sortedDataList;
    RoutineSlot showRoutine;
    mutable int maxTabButtonCount = -1;
    bool HasInit = false;
};

}  // namespace ember
