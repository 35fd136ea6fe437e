#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class AutoDisableTimer;
class Image;
class Text;
class TweenBase;
class UIButton;
class UIRelicInfoPanelStatSlot;
class UIReuseScrollView;
class UITabBtnTypeA;
class UITabButton;

/// What a level-up of a relic has just given: its new level, and its stats before against after.
class UIRelicInfoPanelNotice : public Component {
public:
    void SetUI(int64_t relicId);

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<AutoDisableTimer> DisableTimer;
    std::vector<Ref<TweenBase>> TweenList;
    std::vector<Ref<UIRelicInfoPanelStatSlot>> StatSlotList;
};

/// One special relic of a page: its icon, stat and level, with a pip for each of its fifteen levels.
class UIRelicInfoPanelSpecialRelicPageSlot : public Component {
public:
    void SetUI(int64_t id, int level);
    void ShowLevelUpEffect(int level);

    int64_t Id = 0;
    int Level = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> RelicIconImage;
    Ref<Text> NameText;
    Ref<Text> LevelText;
    std::vector<Ref<Image>> LevelImageList;
};

/// The special relics, a page at a time: each try of a page raises its relics by what was rolled for it, and
/// a page that falls short of its 90 levels is reset for mysteric powder.
class UIRelicInfoPanelSpecialRelicPage : public Component {
public:
    void SetUI();
    void RefreshUI(bool reset);
    void OnUpgradeBtnClick();
    void OnResetBtnClick();
    void OnTabBtnClick(UITabBtnTypeA& tab);

    int CurPageNo() const { return curPageNo; }
    const std::vector<int>& SortedPageNoList() const { return sortedPageNoList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    /// Every open page, then the first closed ones.
    void ListPages();
    void OnUpdateSlot(int index, UITabBtnTypeA& tab);
    int OnGetSlotCount() const { return static_cast<int>(sortedPageNoList.size()); }
    void Reset();

    Ref<Text> RemainCountText;
    std::vector<Ref<UIRelicInfoPanelSpecialRelicPageSlot>> SlotList;
    Ref<Node> CoverObj;
    Ref<UIReuseScrollView> PageTabListView;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> UpgradeBtn;

    int curPageNo = 0;
    std::vector<int> sortedPageNoList;
};

/// The relics: one type at a time on a turning model, with its level, cost and stats now against after; a
/// type waits until the relic before it is at its top. The second tab holds the special relics.
class UIRelicInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        NORMAL = 0,
        SPECIAL_RELIC = 1,
    };

    void SetUI(int relicType);
    void RefreshUI(bool reset);

    void OnTabBtnClick(int index);
    void OnLevelUpBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();

    int RelicType = 0;
    int64_t RelicId = 0;
    TabType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The relic's level, price, stats and whether it can be raised, or the special relics' page, as the
    /// state has them; the tab, the relic type, the page and the model stay, and a tween plays on.
    void Redraw() override;

private:
    void UpdateTopBar();
    void UpdateLockUI();
    void UpdateInfoUI();
    void UpdateStatList();
    void StartUpgradeTweens();
    void ChooseTab(TabType tab);

    Ref<UIRelicInfoPanelNotice> RelicInfoPanelNotice;
    Ref<Node> NormalPage;
    Ref<UIRelicInfoPanelSpecialRelicPage> SpecialRelicPage;
    Ref<Image> RelicRawImage;
    std::vector<Ref<TweenBase>> UpgradeTweenerList;
    Ref<Text> RelicTitleText;
    Ref<Text> LevelText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
    Ref<UIButton> LevelUpBtn;
    Ref<Text> LevelUpBtnText;
    std::vector<Ref<UIRelicInfoPanelStatSlot>> StatSlotList;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> LockObj;
    Ref<Text> LockText;

    TabType curTabType = TabType::NORMAL;
};

}  // namespace ember
