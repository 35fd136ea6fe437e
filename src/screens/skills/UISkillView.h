#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "screens/hud/IViewBase.h"

namespace ember {

class Text;
class UIButton;
class UIReuseScrollView;
class UISkillSlot;
class UITabButton;
struct DropItemEventData;
struct SkillInfoData;

/// The skill tab of the main screen: every skill of one family (attack, buff or passive) as a card, by grade,
/// with the player's bonus to skill damage and a button that levels up the whole family at once. A tap opens
/// the skill's details, which can page through the same list.
class UISkillView : public IViewBase {
public:
    enum class TabType {
        ATTACK = 0,
        BUFF = 1,
        PASSIVE = 2
    };

    /// Always starts on the attack skills.
    void Show() override;
    void Hide() override;
    void RefreshUI(bool reset);

    void OnTabBtnClick(int index);
    void OnUpgradeAllBtnClick();
    void OnSortBtnClick();
    void OnSkillStoneBtnClick();
    void OnSkillStonePresetBtnClick();

    /// In the order shown; the tutorial reads it to find a card.
    std::vector<const SkillInfoData*> sortedSkillInfoList;

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectTab(TabType type);
    void MakeSortedSkillList();
    bool IsAscending() const;
    /// The gold that levelling up every skill shown as far as its copies go would cost.
    Decimal GetUpgradeAllCost() const;
    /// The upgrade-all button's look, from the price that the last refresh found.
    void ShowUpgradeAllAffordable();
    void OnUpdateSlot(int index, UISkillSlot& slot);
    void OnSkillSlotBtnClick(UISkillSlot& slot);
    /// The slots, the price of upgrading all and the buttons; the tab and the list's place stay.
    void Redraw() override;

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> SkillListView;
    Decimal upgradeAllCost;
    Ref<Text> SkillLevelText;
    Ref<UIButton> UpgradeAllBtn;
    Ref<Node> DefaultUpgradeBtnObj;
    Ref<Node> EmptyUpgradeBtnObj;
    Ref<Text> UpgradeAllCostText;
    Ref<UIButton> SortBtn;
    Ref<UIButton> SkillStoneBtn;
    Ref<UIButton> SkillStonePresetBtn;
    /// A layout may add a button for the details of the view under the fight, which opens elsewhere.
    Ref<UIButton> skillDetail;

    TabType curTabType = TabType::ATTACK;
    std::vector<const SkillInfoData*> attackSkillInfoList;
    std::vector<const SkillInfoData*> buffSkillInfoList;
    std::vector<const SkillInfoData*> passiveSkillInfoList;
};

}  // namespace ember
