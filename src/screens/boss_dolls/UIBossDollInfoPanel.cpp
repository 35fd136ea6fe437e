/*
 * Runs the frame of the boss doll window and its INFO page: it binds widgets and handlers by name,
 * switches between the pages, and carries out level-ups, evolutions and stat resets. SetUI stores
 * the doll in curDollType, and the refresh methods then ask the rules about that doll anew instead
 * of keeping copies of levels or costs. SetCurTabType opens a page with its lists started over,
 * while Redraw updates the open one in place. A paid action checks, changes the doll and the
 * items, then calls RefreshInfoUI. Evolution and reset first pass through a confirm popup and
 * check again once the player agrees.
 */
#include "screens/boss_dolls/UIBossDollInfoPanel.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/boss_dolls/BossDollSlots.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId EVOLVE_TEXT{10217};
constexpr TextId LEVEL_AND_NAME_TEXT{10141};
constexpr TextId AT_MAX_LEVEL_TEXT{10682};
constexpr TextId REMAIN_POINTS_TEXT{10313};
constexpr TextId FULLY_GROWN_TEXT{10377};
constexpr TextId EVOLVE_FIRST_TEXT{9502};
constexpr TextId LEVEL_REFUSED_TEXT{9576};
constexpr TextId LEVELLED_TEXT{10226};
constexpr TextId FULLY_EVOLVED_TEXT{10076};
constexpr TextId REACH_MAX_LEVEL_TEXT{10221};
constexpr TextId EVOLVE_QUESTION_TEXT{10167};
constexpr TextId EVOLVE_BUTTON_TEXT{10049};
constexpr TextId EVOLVE_REFUSED_TEXT{10038};
constexpr TextId EVOLVE_FAILED_TEXT{10774};
constexpr TextId EVOLVED_TEXT{10729};
constexpr TextId NOTHING_TO_RESET_TEXT{10066};
constexpr TextId RESET_STAT_QUESTION_TEXT{10838};
constexpr TextId RESET_STAT_REFUSED_TEXT{10472};
constexpr TextId RESET_STAT_DONE_TEXT{10563};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{22021};

/// The stats that a boss doll's points buy, in the order of the rows.
constexpr StatType UPGRADE_STATS[] = {StatType::ADD_MAX_POWER, StatType::MOD_POWER, StatType::ADD_ACC,
                                      StatType::ADD_EVA};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Passes true for showNotice, so the handlers that call this simply return and add no message of
// their own.
bool IsBossDollLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::BOSS_DOLL, /*showNotice=*/true);
}

}  // namespace

REGISTER_COMPONENT(UIBossDollInfoPanel);

// The strings are keys separate from the C++ names: renaming a member does not change its key, and
// a new field or handler has no link to the layout until it gets a line here. The base class binds
// its own entries first.
void UIBossDollInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("PageList", PageList);
    b("TabBtnList", TabBtnList);
    b("DollSlot", DollSlot);
    b("EvolveText", EvolveText);
    b("NameText", NameText);
    b("LevelText", LevelText);
    b("RemainStatPointText", RemainStatPointText);
    b("GaugeImage", GaugeImage);
    b("UpgradeSlotList", UpgradeSlotList);
    b("LevelUpBtn", LevelUpBtn);
    b("LevelUpReddot", LevelUpReddot);
    b("LevelUpMaterialSlot", LevelUpMaterialSlot);
    b("EvolveBtn", EvolveBtn);
    b("EvolveCostImage", EvolveCostImage);
    b("EvolveCostText", EvolveCostText);
    b("ResetStatBtn", ResetStatBtn);
    b("ResetStatCostImage", ResetStatCostImage);
    b("ResetStatCostText", ResetStatCostText);
    b("PassiveListView", PassiveListView);
    b("PassiveMaterialSlot", PassiveMaterialSlot);
    b("PassiveLevelUpBtn", PassiveLevelUpBtn);
    b("PassiveLevelUpCostImage", PassiveLevelUpCostImage);
    b("PassiveLevelUpCostText", PassiveLevelUpCostText);
    b("AbilitySlotList", AbilitySlotList);
    b("OptionBtn", OptionBtn);
    b("ResetAbilityBtn", ResetAbilityBtn);
    b("ResetAbilityCostImage", ResetAbilityCostImage);
    b("ResetAbilityCostText", ResetAbilityCostText);
    b("AutoResetCheckObj", AutoResetCheckObj);
    b("EquipmentTabBtnList", EquipmentTabBtnList);
    b("EquipmentTabIconList", EquipmentTabIconList);
    b("slotPage1", slotPage1);
    b("slotPage2", slotPage2);
    b("EquipmentSlotList", EquipmentSlotList);
    b("EquipmentSlotList2", EquipmentSlotList2);
    b("starObjList", starObjList);
    b("starNumList", starNumList);
    b("lockObjList", lockObjList);
    b("disableObjList", disableObjList);
    b("EquipmentListView", EquipmentListView);
    b("EmptyEquipmentText", EmptyEquipmentText);
    b("checkBox", checkBox);
    b("SlotUpgradeBtn", SlotUpgradeBtn);
    b("SlotUpgradeBtnRedDot", SlotUpgradeBtnRedDot);
    b("EquipmentTabRedDot", EquipmentTabRedDot);
    b.Handler("OnTabBtnClick", &UIBossDollInfoPanel::OnTabBtnClick);
    b.Handler("OnLevelUpBtnClick", &UIBossDollInfoPanel::OnLevelUpBtnClick);
    b.Handler("OnEvolveBtnClick", &UIBossDollInfoPanel::OnEvolveBtnClick);
    b.Handler("OnResetStatBtnClick", &UIBossDollInfoPanel::OnResetStatBtnClick);
    b.Handler("OnHelpBtnClick", &UIBossDollInfoPanel::OnHelpBtnClick);
    b.Handler("OnBossDollTotalStatPopupClick", &UIBossDollInfoPanel::OnBossDollTotalStatPopupClick);
    b.Handler("OnLevelUpPassiveBtnClick", &UIBossDollInfoPanel::OnLevelUpPassiveBtnClick);
    b.Handler("OnAutoResetModeBtnClick", &UIBossDollInfoPanel::OnAutoResetModeBtnClick);
    b.Handler("OnResetAbilityBtnClick", &UIBossDollInfoPanel::OnResetAbilityBtnClick);
    b.Handler("OnResetAbilityBtnHold", &UIBossDollInfoPanel::OnResetAbilityBtnHold);
    b.Handler("OnOptionBtnClick", &UIBossDollInfoPanel::OnOptionBtnClick);
    b.Handler("OnInfoBtnClick", &UIBossDollInfoPanel::OnInfoBtnClick);
    b.Handler("OnEquipmentTabBtnClick", &UIBossDollInfoPanel::OnEquipmentTabBtnClick);
    b.Handler("OnClickAutoEquip", &UIBossDollInfoPanel::OnClickAutoEquip);
    b.Handler("OnClickNonSlotCheckBox", &UIBossDollInfoPanel::OnClickNonSlotCheckBox);
    b.Handler("OnSlotUpgradeBtnClick", &UIBossDollInfoPanel::OnSlotUpgradeBtnClick);
}

void UIBossDollInfoPanel::OnCreate() {
    // The list pulls its content through two callbacks, one that fills a slot for an index and one
    // that gives the count. The data behind them has to be ready before a Refresh, not at this
    // point.
    PassiveListView->Init<UIBossDollInfoPanelPassiveSlot>(this, &UIBossDollInfoPanel::OnUpdatePassiveSlot,
                                                          &UIBossDollInfoPanel::OnGetPassiveCount);
    EquipmentListView->Init<UIEquipmentSlot>(this, &UIBossDollInfoPanel::OnUpdateEquipmentItem,
                                             &UIBossDollInfoPanel::OnGetEquipmentItemCont);
    // Paints the check mark from isNonSlot, so the box and the flag agree before the first tap.
    SetOnlyEmptySlotCheck(isNonSlot);
}

// curDollType must be stored before the rest, because the red dot and the page refresh read it.
// Set later, they would draw the doll that was shown before.
void UIBossDollInfoPanel::SetUI(BossDollType type) {
    curDollType = type;
    LoadAutoResetMode();
    UpdateAbilityOptionMap();
    RefreshEquipmentTabRedDot();
    // An opening starts on INFO whichever tab was left. This method does not touch
    // curEquipmentTabType, so the equipment filter is still the one that was chosen last.
    SetCurTabType(TabType::INFO);
}

// The index is cast as it stands, so the buttons have to send TabType values, from 0 for INFO to 3
// for PASSIVE. While an automatic reroll runs the switch is refused, and the true asks for a
// notice that tells the player so.
void UIBossDollInfoPanel::OnTabBtnClick(int index) {
    if (IsAutoResetting(true)) {
        return;
    }
    SetCurTabType(static_cast<TabType>(index));
}

void UIBossDollInfoPanel::SetCurTabType(TabType type) {
    const int index = static_cast<int>(type);
    UITabButton::Choose(TabBtnList, index);
    // Pages are matched by position, so PageList must follow the order of TabType: for EQUIPMENT,
    // which is 1, PageList[1] is switched on and the others off.
    for (size_t i = 0; i < PageList.size(); ++i) {
        PageList[i]->SetActive(static_cast<int>(i) == index);
    }
    // Stored before the refresh and before ShowTopBar, which works out its bar from this field.
    curTabType = type;
    switch (type) {
        case TabType::INFO:
            RefreshInfoUI();
            break;
        case TabType::EQUIPMENT:
            // Sets up the filter buttons and icons for the filter in force; the pieces themselves
            // are loaded by the refresh that follows, which reads curEquipmentTabType.
            SetEquipmentTabType(curEquipmentTabType);
            RefreshEquipmentUI(true);
            break;
        case TabType::ABILITY_1:
            abilityPageIndex = 0;
            RefreshAbilityUI(false);
            break;
        case TabType::PASSIVE:
            RefreshPassiveUI(true);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", index);
            break;
    }
    ShowTopBar();
}

void UIBossDollInfoPanel::Redraw() {
    // Asks without a notice, since a redraw is not a tap that needs an answer.
    if (IsAutoResetting(/*showNotice=*/false)) {
        return;
    }
    // Done ahead of the switch because the dot sits on a tab button and can be seen from the other
    // pages too.
    RefreshEquipmentTabRedDot();
    switch (curTabType) {
        case TabType::INFO:
            RefreshInfoUI();
            return;
        case TabType::EQUIPMENT:
            RefreshEquipmentUI(/*reset=*/false);
            return;
        case TabType::ABILITY_1:
            RefreshAbilityUI(/*showFx=*/false);
            return;
        case TabType::PASSIVE:
            RefreshPassiveUI(/*reset=*/false);
            return;
        default:
            return;
    }
}

// Adds the tab's number to the first bar type, so TopBarType needs consecutive values in the order
// of TabType: PASSIVE, which is 3, takes the third value after BOSS_DOLL_INFO_PANEL_1. When no top
// bar is found nothing happens.
void UIBossDollInfoPanel::ShowTopBar() const {
    const int first = static_cast<int>(TopBarType::BOSS_DOLL_INFO_PANEL_1);
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(static_cast<TopBarType>(first + static_cast<int>(curTabType)));
    }
}

// The bar was hidden by OnMinimize, so it is chosen again from the tab that is still open.
void UIBossDollInfoPanel::OnMaximize() {
    ShowTopBar();
}

void UIBossDollInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// Closing needs the same step as minimizing: without it the bar of this window would stay on the
// screen.
void UIBossDollInfoPanel::OnClose() {
    OnMinimize();
}

// Leaving is refused with a notice during an automatic reroll; otherwise the base class handles
// the button as usual.
void UIBossDollInfoPanel::OnBackBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

void UIBossDollInfoPanel::OnHelpBtnClick() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIBossDollInfoPanel::OnBossDollTotalStatPopupClick() {
    PushPanel<UICommonInfoPopup>()->SetBossDollStatUI(curDollType);
}

// Draws the page in one of two states: below the maximum level it offers the level-up with its
// material, at the maximum the evolution. When the doll's data or its table row is absent it
// returns early and the widgets keep what they showed before.
void UIBossDollInfoPanel::RefreshInfoUI() {
    BossDollRules& dolls = User().BossDolls();
    const UserBossDollData* doll = dolls.GetBossDollData(curDollType);
    if (!doll) {
        return;
    }
    const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(doll->DollId);
    if (!row) {
        return;
    }
    const int level = dolls.GetBossDollLevel(curDollType);
    const int maxLevel = dolls.GetBossDollMaxLevel(curDollType);
    DollSlot->SetUI(curDollType, {});
    EvolveText->SetText(Localization::Dev(EVOLVE_TEXT, dolls.GetBossDollEvolveLevel(curDollType)));
    NameText->SetText(Localization::Dev(LEVEL_AND_NAME_TEXT, level, Localization::Dev(row->Name)));
    // The casts prevent integer division, which would give 0 until the last level: level 120 of
    // 200 fills 0.6 of the gauge. A maximum of 0 gives an empty gauge instead of a division by
    // zero.
    GaugeImage->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0);
    const bool isMaxLevel = dolls.IsBossDollMaxLevel(curDollType);
    LevelText->SetText(isMaxLevel ? Localization::Dev(AT_MAX_LEVEL_TEXT, level, maxLevel)
                                  : Localization::Dev("{0}/{1}", level, maxLevel));
    RefreshRemainStatPointText();
    BindStatRows();

    // The two sets of widgets exclude each other, so both sides are switched on every refresh. An
    // evolution or a level-up can move the doll from one state to the other.
    LevelUpMaterialSlot->GetNode().SetActive(!isMaxLevel);
    LevelUpBtn->GetNode().SetActive(!isMaxLevel);
    EvolveBtn->GetNode().SetActive(isMaxLevel);
    if (isMaxLevel) {
        // After the last evolution there is no further price, so its text and icon are hidden
        // while the button itself stays in view.
        const bool canEvolveMore = !dolls.IsBossDollMaxEvolveLevel(curDollType);
        EvolveCostText->GetNode().SetActive(canEvolveMore);
        EvolveCostImage->GetNode().SetActive(canEvolveMore);
        // The icon, the price and the button's state are set just when the cost item has a table
        // row; without one they stay as they were.
        if (TableManager::ItemInfoTable().TryGetValue(GameVariables::EvolveBossDollCostId)) {
            CommonUI::SetCostImage(EvolveCostImage, GameVariables::EvolveBossDollCostId);
            CommonUI::SetCostText(EvolveCostText, dolls.GetBossDollEvolveCost(curDollType));
            EvolveBtn->DoClick(dolls.CanEvolveBossDoll(curDollType));
        }
    } else {
        const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(curDollType);
        const int needed = dolls.GetBossDollLevelUpCost(curDollType);
        // The lambda copies heart and needed because it runs on a later tap, when these locals are
        // gone. The popup therefore shows the amount of this refresh.
        LevelUpMaterialSlot->SetUI(heart, needed, [heart, needed](UIItemSlot&) {
            PushPanel<UIItemInfoPopup>()->SetUI(heart, needed, false, false);
        });
        LevelUpMaterialSlot->SetCountText(User().Items().GetItemCount(heart), needed);
        // One answer drives both the button and its dot, so the dot cannot invite a tap that the
        // button's state denies.
        const bool canLevel = dolls.CanLevelUpBossDoll(curDollType);
        LevelUpBtn->DoClick(canLevel);
        LevelUpReddot->Show(canLevel);
    }
    RefreshResetStatBtn();
    // Guards the index: PASSIVE is 3, so at least four tab buttons are needed. The level is
    // compared on every refresh, so the level-up that reaches BossDollPassiveOpenLevel reveals the
    // tab at once.
    if (TabBtnList.size() > static_cast<size_t>(TabType::PASSIVE)) {
        TabBtnList[static_cast<size_t>(TabType::PASSIVE)]->GetNode().SetActive(
            level >= GameVariables::BossDollPassiveOpenLevel);
    }
}

// Pairs rows with UPGRADE_STATS by position and stops at the shorter of the two: with six rows and
// four stats, the last two rows are left untouched.
void UIBossDollInfoPanel::BindStatRows() {
    for (size_t i = 0; i < UpgradeSlotList.size() && i < std::size(UPGRADE_STATS); ++i) {
        // Each row reports back to OnUpgradeStat, because the points are shared and spending one
        // changes what the other rows can offer.
        UpgradeSlotList[i]->SetUI(curDollType, UPGRADE_STATS[i],
                                  Callback(this, &UIBossDollInfoPanel::OnUpgradeStat));
    }
}

void UIBossDollInfoPanel::RefreshRemainStatPointText() {
    RemainStatPointText->SetText(
        Localization::Dev(REMAIN_POINTS_TEXT, User().BossDolls().GetRemainBossDollStat(curDollType)));
}

// Runs in a full refresh and after a point is spent, so that the price and the button do not lag
// behind the points.
void UIBossDollInfoPanel::RefreshResetStatBtn() {
    const BossDollRules& dolls = User().BossDolls();
    CommonUI::SetCostImage(ResetStatCostImage, GameVariables::BlueGemItemId);
    CommonUI::SetCostText(ResetStatCostText, dolls.GetResetBossDollStatCost(curDollType));
    ResetStatBtn->DoClick(dolls.CanResetBossDollStat(curDollType));
}

// Redraws just the parts that depend on the points. The level, the gauge and the evolution price
// are left alone, which spares a full RefreshInfoUI on every tap.
void UIBossDollInfoPanel::OnUpgradeStat() {
    RefreshRemainStatPointText();
    RefreshResetStatBtn();
    BindStatRows();
}

// Tests run from the lock to the maximum level to the hearts, and each refusal has its own notice.
// LevelUpBossDoll has the last word, and hearts are taken after it agrees, so a refused level-up
// costs nothing.
void UIBossDollInfoPanel::OnLevelUpBtnClick() {
    if (IsBossDollLocked()) {
        return;
    }
    BossDollRules& dolls = User().BossDolls();
    if (dolls.IsBossDollMaxLevel(curDollType)) {
        // A doll at its maximum level either has an evolution ahead of it, which the player is
        // told to do first, or is fully grown.
        UINoticeManager::ShowDefaultNotice(dolls.IsBossDollMaxEvolveLevel(curDollType) ? FULLY_GROWN_TEXT
                                                                                       : EVOLVE_FIRST_TEXT);
        return;
    }
    const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(curDollType);
    // Read before the level changes and kept for the payment: asked again afterwards, the rules
    // would answer for the next level.
    const int cost = dolls.GetBossDollLevelUpCost(curDollType);
    if (!User().Items().CheckItemEnough(heart, cost)) {
        CommonUI::ShowLackOfResourceNotice(heart);
        return;
    }
    if (!dolls.LevelUpBossDoll(curDollType)) {
        UINoticeManager::ShowDefaultNotice(LEVEL_REFUSED_TEXT);
        return;
    }
    User().Items().UseItem(heart, cost, LogSourceType::boss_doll);
    const UserBossDollData* doll = dolls.GetBossDollData(curDollType);
    UINoticeManager::ShowBossDollNotice(
        doll->DollId, Localization::Dev(LEVELLED_TEXT, dolls.GetBossDollLevel(curDollType)));
    RefreshInfoUI();
}

// Looks for reasons to refuse and then asks the player; nothing is spent here. The evolution limit
// comes before the level test, so a fully evolved doll is not told to reach a maximum level that
// would gain it nothing.
void UIBossDollInfoPanel::OnEvolveBtnClick() {
    if (IsBossDollLocked()) {
        return;
    }
    BossDollRules& dolls = User().BossDolls();
    if (dolls.IsBossDollMaxEvolveLevel(curDollType)) {
        UINoticeManager::ShowDefaultNotice(FULLY_EVOLVED_TEXT);
        return;
    }
    if (!dolls.IsBossDollMaxLevel(curDollType)) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(REACH_MAX_LEVEL_TEXT, dolls.GetBossDollMaxLevel(curDollType)));
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::EvolveBossDollCostId,
                                        dolls.GetBossDollEvolveCost(curDollType))) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::EvolveBossDollCostId);
        return;
    }
    // Covers refusals by the rules that the specific tests above did not name, hence the general
    // notice.
    if (!dolls.CanEvolveBossDoll(curDollType)) {
        UINoticeManager::ShowDefaultNotice(EVOLVE_REFUSED_TEXT);
        return;
    }
    // The popup answers later through the callback, which carries no price. EvolveDoll works the
    // cost out for itself.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(EVOLVE_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIBossDollInfoPanel::EvolveDoll),
         .buttonName = Localization::Dev(EVOLVE_BUTTON_TEXT)});
}

// Runs when the player confirms. The holdings may have changed while the popup was open, so the
// price is read and compared again; for the other conditions it relies on EvolveBossDoll returning
// false.
void UIBossDollInfoPanel::EvolveDoll() {
    BossDollRules& dolls = User().BossDolls();
    // Has to be read before the evolution, since the price is asked for the doll's current state
    // and is charged after that state has moved on.
    const int cost = dolls.GetBossDollEvolveCost(curDollType);
    if (!User().Items().CheckItemEnough(GameVariables::EvolveBossDollCostId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::EvolveBossDollCostId);
        return;
    }
    if (!dolls.EvolveBossDoll(curDollType)) {
        UINoticeManager::ShowDefaultNotice(EVOLVE_FAILED_TEXT);
        return;
    }
    // Charged after EvolveBossDoll has succeeded, so a failed evolution leaves the items
    // untouched.
    User().Items().UseItem(GameVariables::EvolveBossDollCostId, cost, LogSourceType::boss_doll);
    UINoticeManager::ShowBossDollNotice(dolls.GetBossDollData(curDollType)->DollId,
                                        Localization::Dev(EVOLVED_TEXT));
    RefreshInfoUI();
}

// The item row is needed for the icon name in the popup; without it the method ends with no
// notice. The price is compared here and once more in BuyResetStat.
void UIBossDollInfoPanel::OnResetStatBtnClick() {
    if (IsBossDollLocked()) {
        return;
    }
    const int cost = User().BossDolls().GetResetBossDollStatCost(curDollType);
    const ItemInfoData* gem = TableManager::ItemInfoTable().TryGetValue(GameVariables::BlueGemItemId);
    if (!gem) {
        return;
    }
    // A cost of 0 stands for no points to give back, so the player gets a notice instead of a
    // popup that asks to confirm a free purchase.
    if (cost == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RESET_TEXT);
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        return;
    }
    UIConfirmPopupManager::CreateCostConfirmPopup(Localization::Dev(RESET_STAT_QUESTION_TEXT), gem->ResName,
                                                  cost, Callback(this, &UIBossDollInfoPanel::BuyResetStat));
}

// Repeats both checks after the popup and answers either failure with one notice. Unlike the
// level-up, the payment comes before the change, so nothing may be left to refuse once UseItem has
// run.
void UIBossDollInfoPanel::BuyResetStat() {
    BossDollRules& dolls = User().BossDolls();
    // Taken before the reset, because afterwards the same question would be answered for a doll
    // without spent points.
    const int cost = dolls.GetResetBossDollStatCost(curDollType);
    if (!dolls.CanResetBossDollStat(curDollType) ||
        !User().Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        UINoticeManager::ShowDefaultNotice(RESET_STAT_REFUSED_TEXT);
        return;
    }
    User().Items().UseItem(GameVariables::BlueGemItemId, cost, LogSourceType::boss_doll);
    dolls.ResetBossDollStat(curDollType);
    // Must follow the reset: run earlier, the battle power would still count the stats that the
    // points had bought.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshInfoUI();
    UINoticeManager::ShowDefaultNotice(RESET_STAT_DONE_TEXT);
}

}  // namespace ember
