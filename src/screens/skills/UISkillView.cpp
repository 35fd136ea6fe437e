/*
 * Draws a page of skill cards for one family at a time and levels up the whole family for gold.
 * The table rows are split once into three family lists; choosing a tab copies one of them into
 * `sortedSkillInfoList`, puts it in the saved order and redraws. That list is the shared state:
 * the scroll view, the price, the bulk upgrade and the detail popup all read it, so it must be
 * rebuilt before a refresh whenever the tab or the order changes. Levels and copies are read from
 * the player's records at each draw and are not kept here.
 */
#include "screens/skills/UISkillView.h"

#include <algorithm>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/SkillRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/skill_stones/UISkillStonePanel.h"
#include "screens/skill_stones/UISkillStonePresetPopup.h"
#include "screens/skills/SkillBar.h"
#include "screens/skills/UISkillInfoPopup.h"
#include "screens/skills/UISkillSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr const char* SaveSortSkillKey = "UISkillView_Save_Sort_Skill";
// Also the default when nothing has been saved, so a new player sees the lowest grade first. Any
// saved value other than this one reads as descending.
constexpr int ASCENDING = 1;
constexpr int DESCENDING = 0;
constexpr TextId SKILL_DAMAGE_TEXT{10753};
constexpr TextId ASCENDING_TEXT{10625};
constexpr TextId DESCENDING_TEXT{10083};
constexpr TextId NOTHING_TO_UPGRADE_TEXT{10287};
constexpr int SHOWN_DECIMALS = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The id settles equal grades: grade 2 with id 9 stands before grade 3 with id 1, and within grade
// 2 id 4 stands before id 9.
bool ByGradeThenId(const SkillInfoData* a, const SkillInfoData* b) {
    return a->Grade != b->Grade ? a->Grade < b->Grade : a->Id < b->Id;
}

}  // namespace

REGISTER_COMPONENT(UISkillView);

void UISkillView::Bind(Bindings& b) {
    IViewBase::Bind(b);
    b("TabBtnList", TabBtnList);
    b("SkillListView", SkillListView);
    b("SkillLevelText", SkillLevelText);
    b("UpgradeAllBtn", UpgradeAllBtn);
    b("DefaultUpgradeBtnObj", DefaultUpgradeBtnObj);
    b("EmptyUpgradeBtnObj", EmptyUpgradeBtnObj);
    b("UpgradeAllCostText", UpgradeAllCostText);
    b("SortBtn", SortBtn);
    b("SkillStoneBtn", SkillStoneBtn);
    b("SkillStonePresetBtn", SkillStonePresetBtn);
    b.Optional("skillDetail", skillDetail);
    b.Handler("OnTabBtnClick", &UISkillView::OnTabBtnClick);
    b.Handler("OnUpgradeAllBtnClick", &UISkillView::OnUpgradeAllBtnClick);
    b.Handler("OnSortBtnClick", &UISkillView::OnSortBtnClick);
    b.Handler("OnSkillStoneBtnClick", &UISkillView::OnSkillStoneBtnClick);
    b.Handler("OnSkillStonePresetBtnClick", &UISkillView::OnSkillStonePresetBtnClick);
}

// The lists hold pointers to the table's own rows, not copies, so those rows must stay in place
// for as long as the view uses them.
void UISkillView::OnCreate() {
    attackSkillInfoList.clear();
    buffSkillInfoList.clear();
    passiveSkillInfoList.clear();
    for (const SkillInfoData& row : TableManager::SkillInfoTable().Values()) {
        switch (row.SkillType) {
            case SkillType::ATTACK:
            case SkillType::RANDOM_ATTACK:
            case SkillType::DASH:
                attackSkillInfoList.push_back(&row);
                break;
            case SkillType::BUFF:
                buffSkillInfoList.push_back(&row);
                break;
            case SkillType::PASSIVE:
                passiveSkillInfoList.push_back(&row);
                break;
            // A skill of any other type appears on no tab, and so is left out of the price and of
            // the bulk upgrade too.
            default:
                break;
        }
    }
    for (auto* list : {&attackSkillInfoList, &buffSkillInfoList, &passiveSkillInfoList}) {
        std::ranges::stable_sort(*list, ByGradeThenId);
    }
    // The scroll view is given the member itself, so later code only refills `sortedSkillInfoList`
    // and calls `Refresh`.
    SkillListView->Init<UISkillSlot>(this, &UISkillView::OnUpdateSlot, &UISkillView::sortedSkillInfoList);
    RememberBottomAnchors();
}

void UISkillView::OnEnable() {
    SkillListView->Refresh(false);
    StandOverSkillList();
}

void UISkillView::OnDisable() {
    StandBack();
}

void UISkillView::Show() {
    GetNode().SetActive(true);
    SelectTab(TabType::ATTACK);
    CountAsDrawn();
}

void UISkillView::Redraw() {
    RefreshUI(false);
}

void UISkillView::Hide() {
    // The skill bar's equip mode is switched off along with the page, whichever way the page was
    // left.
    SkillBar::SetEquipSkillMode(0, false);
    GetNode().SetActive(false);
}

// The index is cast unchecked, so the buttons must pass the values of `TabType`, 0 to 2, and stand
// in that order in `TabBtnList`.
void UISkillView::OnTabBtnClick(int index) {
    SelectTab(static_cast<TabType>(index));
}

// `curTabType` has to be set first, because `MakeSortedSkillList` picks the family from it, and
// the list must be rebuilt before `RefreshUI` draws and prices it.
void UISkillView::SelectTab(TabType type) {
    curTabType = type;
    for (int i = 0; i < static_cast<int>(TabBtnList.size()); ++i) {
        TabBtnList[i]->DoClick(i == static_cast<int>(type));
    }
    MakeSortedSkillList();
    RefreshUI(true);
}

bool UISkillView::IsAscending() const {
    return Preferences::GetInt(SaveSortSkillKey, ASCENDING) == ASCENDING;
}

void UISkillView::MakeSortedSkillList() {
    switch (curTabType) {
        case TabType::ATTACK:
            sortedSkillInfoList = attackSkillInfoList;
            break;
        case TabType::BUFF:
            sortedSkillInfoList = buffSkillInfoList;
            break;
        case TabType::PASSIVE:
            sortedSkillInfoList = passiveSkillInfoList;
            break;
    }
    // Not a plain reversal: grades fall but ids still rise within a grade. Ids 1 and 2 of grade 1
    // and id 3 of grade 2 come out as 3, 1, 2, where reversing would give 3, 2, 1. Only the copy
    // is sorted, so the family list stays ascending for the next switch.
    if (!IsAscending()) {
        std::ranges::stable_sort(sortedSkillInfoList, [](const SkillInfoData* a, const SkillInfoData* b) {
            return a->Grade != b->Grade ? a->Grade > b->Grade : a->Id < b->Id;
        });
    }
}

void UISkillView::OnSortBtnClick() {
    Preferences::SetInt(SaveSortSkillKey, IsAscending() ? DESCENDING : ASCENDING);
    MakeSortedSkillList();
    RefreshUI(false);
}

void UISkillView::OnUpdateSlot(int index, UISkillSlot& slot) {
    const SkillInfoData& row = *sortedSkillInfoList[index];
    // A skill the player has no record of still gets a card, at level 0 and arousal 0.
    const UserSkillInfo* record = User().Skills().GetSkillInfo(row.Id);
    slot.SetUI(row.Id, record ? record->Level : 0, record ? record->Arousal : 0, true,
               Callback(this, &UISkillView::OnSkillSlotBtnClick), index);
}

void UISkillView::RefreshUI(bool reset) {
    SkillListView->Refresh(reset);
    // The price must be found before the button's look, the two nodes and the cost text below,
    // which all read the stored value.
    upgradeAllCost = GetUpgradeAllCost();
    ShowUpgradeAllAffordable();
    DefaultUpgradeBtnObj->SetActive(upgradeAllCost > 0);
    EmptyUpgradeBtnObj->SetActive(upgradeAllCost == 0);
    CommonUI::SetCostText(UpgradeAllCostText, upgradeAllCost);
    const double bonus = User().SkillArousal().GetTotalSkillStatValue(StatType::MOD_SKILL_DMG);
    SkillLevelText->SetText(
        Localization::Dev(SKILL_DAMAGE_TEXT, Common::GetTruncateValue(bonus, SHOWN_DECIMALS)));
    SortBtn->SetBtnText(IsAscending() ? ASCENDING_TEXT : DESCENDING_TEXT);
    SkillStonePresetBtn->DoClick(
        User().Contents().CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, false));
    // The button is bound as optional, so a layout without it leaves this null.
    if (skillDetail) {
        const bool isOpen =
            User().Contents().CheckContentsActivate(ContentsLockType::CHANGE_INGAMEVIEW, false);
        skillDetail->GetNode().SetActive(isOpen);
    }
}

void UISkillView::OnSkillStoneBtnClick() {
    if (!User().Contents().CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, true)) {
        return;
    }
    // The list is hidden while the panel is open. On closing it is shown again before the refresh,
    // which also brings the skill damage bonus and the price up to date.
    SkillListView->GetNode().SetActive(false);
    PushPanel<UISkillStonePanel>({}, {.onClose = Callback(this, [this] {
                                          SkillListView->GetNode().SetActive(true);
                                          RefreshUI(false);
                                      })});
}

void UISkillView::OnSkillStonePresetBtnClick() {
    if (!User().Contents().CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, true)) {
        return;
    }
    PushPanel<UISkillStonePresetPopup>();
}

// On copies of the records: the page only shows a price.
void UISkillView::ShowUpgradeAllAffordable() {
    // The price is tested first because an amount of zero says nothing about affording an upgrade:
    // with nothing to upgrade the button must look unavailable however much gold there is.
    UpgradeAllBtn->DoClick(upgradeAllCost > 0 &&
                           User().Items().CheckItemEnough(GameVariables::GoldItemId, upgradeAllCost));
}

// Plays the upgrades through on a copy of each record. With 10 copies at level 3, and 4, 5 and 6
// copies needed at levels 3, 4 and 5, it pays for two steps (10 - 4 = 6, 6 - 5 = 1) and stops at
// level 5, as 1 is less than 6.
Decimal UISkillView::GetUpgradeAllCost() const {
    Decimal total;
    for (const SkillInfoData* row : sortedSkillInfoList) {
        const UserSkillInfo* record = User().Skills().GetSkillInfo(row->Id);
        if (!record || record->SkillId == 0) {
            continue;
        }
        UserSkillInfo copy = *record;
        copy.Level = std::max(copy.Level, 1);  // as the upgrade takes a saved level below the first
        while (copy.Level < row->MaxLevel &&
               copy.Count >= SkillRules::GetSkillUpgradeCount(row->Id, copy.Level)) {
            // Price and copies are both looked up for the level being left, so the level may only
            // rise after the two lines have run.
            total += SkillRules::GetSkillUpgradeCost(row->Id, copy.Level);
            copy.Count -= SkillRules::GetSkillUpgradeCount(row->Id, copy.Level);
            ++copy.Level;
        }
    }
    return total;
}

void UISkillView::OnUpgradeAllBtnClick() {
    // Worked out afresh instead of taken from `upgradeAllCost`, since the records may have changed
    // after the last refresh.
    const Decimal cost = GetUpgradeAllCost();
    if (cost == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_UPGRADE_TEXT);
        return;
    }
    // The total for the whole family is checked before the first upgrade, so a player short of
    // gold gets a notice and no skill is touched.
    if (!User().Items().CheckItemEnough(GameVariables::GoldItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId, false);
        return;
    }

    std::vector<int64_t> upgraded;
    std::vector<int> gains;
    SkillRules& skills = User().Skills();
    for (const SkillInfoData* row : sortedSkillInfoList) {
        // Read before the upgrade, as the gain is the difference: from level 3 to level 7 counts
        // as 4. `upgraded` and `gains` are filled together so that the same position in both means
        // the same skill.
        const int before = skills.GetSkillLevel(row->Id);
        int64_t costId = 0;
        Decimal amount;
        if (skills.UpgradeSkillAll(row->Id, costId, amount)) {
            User().Items().UseItem(costId, amount, LogSourceType::skill);
            upgraded.push_back(row->Id);
            gains.push_back(skills.GetSkillLevel(row->Id) - before);
        }
    }
    RewardScreens::ShowSkillResults(std::move(upgraded), std::move(gains));
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

void UISkillView::OnSkillSlotBtnClick(UISkillSlot& slot) {
    // The index is a position in the list passed beside it, so both must come from the same sort
    // order.
    PushPanel<UISkillInfoPopup>()->SetUI(slot.Id(), slot.Index(), sortedSkillInfoList);
}

}  // namespace ember
