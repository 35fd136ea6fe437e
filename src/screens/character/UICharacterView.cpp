/*
 * Draws the character view and handles its buttons. SelectTab stores the tab and calls RefreshUI,
 * which shows the page and list for it and then runs the tab's own refresh. Choosing a tab resets
 * the list, while a redraw or a callback from a slot or popup keeps its place. The stat and
 * upgrade tabs collect their slots anew on each refresh, and the methods that move a list to a row
 * search that collection, so they find only rows already drawn. Buttons for other panels ask about
 * the content lock when tapped.
 */
#include "screens/character/UICharacterView.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/aides/AideScreens.h"
#include "screens/awakening/CharacterAwakeScreens.h"
#include "screens/character/UICharacterInfoPopup.h"
#include "screens/character/UICharacterViewPromotionSlot.h"
#include "screens/character/UICharacterViewStatSlot.h"
#include "screens/character/UICharacterViewStatUpgradeSlot.h"
#include "screens/character/UIResetStatConfirmPopup.h"
#include "screens/dark_powers/UIDarkPowerPanel.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/hud/UIResValue.h"
#include "screens/mysteric_powers/UIMystericPowerPanel.h"
#include "screens/soldiers/SoldierScreens.h"
#include "screens/traits/TraitScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/lists/UIScrollViewStretch.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_AND_NAME_TEXT{10141};
constexpr TextId NOTHING_TO_RESET_TEXT{10066};
constexpr TextId RESET_UPGRADES_QUESTION_TEXT{9611};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId UPGRADES_RESET_TEXT{10506};

/// The four attributes that stat points buy, in the order of the list.
constexpr StatType LISTED_ATTRIBUTES[] = {StatType::ADD_STR, StatType::ADD_DEX, StatType::ADD_AGI,
                                          StatType::ADD_LUK};
// Taken from the array, so a new attribute there also gets its slot.
constexpr int ATTRIBUTE_COUNT = static_cast<int>(std::size(LISTED_ATTRIBUTES));
// Tab buttons stand in the order of CharacterTabType, so a tab's value is also the index of its
// button.
constexpr int AWAKE_TAB_INDEX = static_cast<int>(CharacterTabType::CHARACTER_AWAKE);

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool IsCharacterViewLocked() {
    // The check is told to show its notice, so callers can simply return when it says locked.
    return User().Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, /*showNotice=*/true);
}

/// The upgrades not at their highest level first, each group by type.
std::vector<StatUpgradeType> SortedUpgradeTypes() {
    std::vector<StatUpgradeType> types;
    for (const StatUpgradeInfoData& row : TableManager::StatUpgradeInfoTable().Values()) {
        // The table's row ids serve as the values of StatUpgradeType.
        types.push_back(static_cast<StatUpgradeType>(row.Id));
    }
    const StatUpgradeRules& upgrades = User().StatUpgrades();
    std::ranges::stable_sort(types, [&](StatUpgradeType a, StatUpgradeType b) {
        const bool aAtMax = upgrades.IsMaxStatUpgradeValue(a);
        const bool bAtMax = upgrades.IsMaxStatUpgradeValue(b);
        // When just one of the two is at its highest level, the other goes first; otherwise the
        // lower type does. With types 1, 2 and 3 and only 1 at its highest, the order is 2, 3, 1.
        return aAtMax != bAtMax ? !aAtMax : a < b;
    });
    return types;
}

}  // namespace

REGISTER_COMPONENT(UICharacterView);

void UICharacterView::Bind(Bindings& b) {
    b("TabBtnList", TabBtnList);
    b("InfoPage", InfoPage);
    b("PromotionPage", PromotionPage);
    b("CharacterIcon", CharacterIcon);
    b("LevelText", LevelText);
    b("ExpText", ExpText);
    b("ExpGaugeImage", ExpGaugeImage);
    b("RemainStatPointText", RemainStatPointText);
    b("StatPointObj", StatPointObj);
    b("darkPowerBtn", darkPowerBtn);
    b("darkPowerLock", darkPowerLock);
    b("mystericPowerBtn", mystericPowerBtn);
    b("mystericPowerLock", mystericPowerLock);
    b("traitBtn", traitBtn);
    b("aideBtn", aideBtn);
    b("soldierBtn", soldierBtn);
    b("SlotListView", SlotListView);
    b("UpgradeSlotListView", UpgradeSlotListView);
    b("StatUpgradeResValue", StatUpgradeResValue);
    b("CurPromoIcon", CurPromoIcon);
    b("ChangeAppearanceBtn", ChangeAppearanceBtn);
    b("PromotionBtn", PromotionBtn);
    b("CharacterAwakeBtn", CharacterAwakeBtn);
    b("CurPromotionText", CurPromotionText);
    b("CurPromotionStatText", CurPromotionStatText);
    b("CurPromotionStatText2", CurPromotionStatText2);
    b("PromotionSlotListView", PromotionSlotListView);
    b("PromotionSlotReuseScrollView", PromotionSlotReuseScrollView);
    b.Handler("OnPromotionBtnClick", &UICharacterView::OnPromotionBtnClick);
    b.Handler("OnChangeAppearanceBtnClick", &UICharacterView::OnChangeAppearanceBtnClick);
    b.Handler("OnAwakeBtnClick", &UICharacterView::OnAwakeBtnClick);
    b.Handler("OnTabBtnClick", &UICharacterView::OnTabBtnClick);
    b.Handler("OnResetBtnClick", &UICharacterView::OnResetBtnClick);
    b.Handler("OnDarkPowerPanelBtnClick", &UICharacterView::OnDarkPowerPanelBtnClick);
    b.Handler("OnMystericPowerBtnClick", &UICharacterView::OnMystericPowerBtnClick);
    b.Handler("OnTraitBtnClick", &UICharacterView::OnTraitBtnClick);
    b.Handler("OnAideBtnClick", &UICharacterView::OnAideBtnClick);
    b.Handler("OnSoldierBtnClick", &UICharacterView::OnSoldierBtnClick);
}

void UICharacterView::OnCreate() {
    // The lists are set up here, ahead of the refreshes that fill them.
    SlotListView->Init();
    UpgradeSlotListView->Init();
    PromotionSlotListView->Init();
    PromotionSlotReuseScrollView->Init<UICharacterViewPromotionSlot>(
        this, &UICharacterView::OnUpdatePromotionSlot, [] { return OnPromotionCount(); });
    RememberBottomAnchors();
    // Whether the trait, aide and soldier panels exist is asked once, here. The padlocks are
    // different: RefreshUI asks about them every time.
    ShowPanelButtons();
}

void UICharacterView::OnEnable() {
    StandOverSkillList();
}

void UICharacterView::OnDisable() {
    StandBack();
}

void UICharacterView::Show() {
    GetNode().SetActive(true);
    // The view always comes up on the info tab, whatever tab it was left on.
    SelectTab(CharacterTabType::INFO);
    ShowAwakeTab();
    CountAsDrawn();
}

void UICharacterView::Redraw() {
    RefreshUI(false);
    // Asked again on each redraw, so that the tab button appears when its content opens while the
    // view is in sight.
    ShowAwakeTab();
}

void UICharacterView::ShowAwakeTab() {
    // The tab waits for the panel that its buttons open, as well as for its content.
    const bool canAwake = CharacterAwakeScreens::HasCharacterAwakePanel() &&
                          User().Contents().CheckContentsActivate(ContentsLockType::AWAKE_CHARACTER, false);
    // The layout may have fewer tab buttons than there are tab types, so the index is checked
    // first.
    if (AWAKE_TAB_INDEX < static_cast<int>(TabBtnList.size())) {
        TabBtnList[AWAKE_TAB_INDEX]->GetNode().SetActive(canAwake);
    }
}

void UICharacterView::Hide() {
    GetNode().SetActive(false);
}

void UICharacterView::OnTabBtnClick(int index) {
    SelectTab(static_cast<CharacterTabType>(index));
}

void UICharacterView::SelectTab(CharacterTabType tab) {
    // Must be stored before RefreshUI, which picks the page, the list and the refresh by it.
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    RefreshUI(true);
}

void UICharacterView::RefreshUI(bool reset) {
    // A content may open while the view is in sight, as the fight goes on below it.
    ShowPanelLocks();
    // Set once, not hidden and shown again: a redraw would end a drag of the list.
    const bool listsPromotions = curTabType == CharacterTabType::PROMOTION;
    PromotionSlotReuseScrollView->GetNode().SetActive(listsPromotions);
    PromotionSlotListView->GetNode().SetActive(!listsPromotions);
    // Info and upgrade share one page; the other tabs share PromotionPage, where only the
    // promotion tab uses the reusing list.
    const bool isInfoPage = curTabType == CharacterTabType::INFO || curTabType == CharacterTabType::UPGRADE;
    InfoPage->SetActive(isInfoPage);
    PromotionPage->SetActive(!isInfoPage);
    if (curTabType == CharacterTabType::INFO) {
        RefreshHeader();
        RefreshStatList(reset);
    } else if (curTabType == CharacterTabType::UPGRADE) {
        RefreshHeader();
        RefreshUpgradeList(reset);
    } else if (curTabType == CharacterTabType::PROMOTION) {
        RefreshPromotionUI(reset);
    } else if (curTabType == CharacterTabType::ABILITY) {
        RefreshAbilityUI(reset);
    } else {
        // Any value not named above ends here, so a new tab type needs its own branch before this
        // one.
        RefreshCharacterAwakeUI(reset);
    }
}

void UICharacterView::RedrawWithoutReset() {
    // Has no argument, so that slots and popups can take it as their callback. The list stays
    // where the player left it after a change.
    RefreshUI(false);
}

void UICharacterView::RefreshHeader() {
    CharacterRules& character = User().Character();
    const int level = character.GetUserLevel();
    LevelText->SetText(Localization::Dev(LEVEL_AND_NAME_TEXT, level, User().Account().GetUserName()));
    CommonUI::SetUserExpUI(level, character.GetExp(), ExpText, ExpGaugeImage);
    RemainStatPointText->SetText(std::to_string(character.GetRemainStatPoint()));
    // A tap on the portrait opens the character sheet, which chooses its own first tab.
    CharacterIcon->SetUI(character.GetPromotion(),
                         UICharacterIcon::OnClick([] { PushPanel<UICharacterInfoPopup>(); }));
}

void UICharacterView::RefreshStatList(bool reset) {
    // The info and upgrade tabs share a page, so each must switch on its own list and cost display
    // and switch off the other's. RefreshUpgradeList sets the same four nodes the other way round.
    SlotListView->GetNode().SetActive(true);
    UpgradeSlotListView->GetNode().SetActive(false);
    StatPointObj->SetActive(true);
    StatUpgradeResValue->GetNode().SetActive(false);
    // Only choosing a tab gets here with a reset; a redraw after a change in a slot would
    // otherwise throw the list back to the top.
    if (reset) {
        SlotListView->ResetPosition();
    }

    // The slots are collected again below; without clearing, every refresh would add the same
    // slots once more and falsify the count that MoveStatSlotPosition uses.
    CharacterStatSlotList.clear();
    CharacterStatSlotMap.Clear();
    SlotListView->CheckItemEnough(ATTRIBUTE_COUNT);
    SlotListView->SetItems<UICharacterViewStatSlot>([&](int index, UICharacterViewStatSlot& slot) {
        const bool isShown = index < ATTRIBUTE_COUNT;
        // The list may hold more slots than there are rows. The surplus ones are hidden and stay
        // out of the map and the vector.
        slot.GetNode().SetActive(isShown);
        if (!isShown) {
            return;
        }
        const StatType type = LISTED_ATTRIBUTES[index];
        slot.SetUI(type, Callback(this, &UICharacterView::RedrawWithoutReset));
        CharacterStatSlotMap[type] = &slot;
        // Slots are added in the order they are visited, which is what lets a slot's place in the
        // vector stand for its row number.
        CharacterStatSlotList.emplace_back(&slot);
    });
}

void UICharacterView::RefreshUpgradeList(bool reset) {
    SlotListView->GetNode().SetActive(false);
    UpgradeSlotListView->GetNode().SetActive(true);
    StatPointObj->SetActive(false);
    StatUpgradeResValue->GetNode().SetActive(true);
    // Shows the item that upgrades are paid with, in place of the stat points that the info tab
    // shows.
    StatUpgradeResValue->SetUI(GameVariables::StatUpgradeCostId);
    if (reset) {
        UpgradeSlotListView->ResetPosition();
    }

    // Sorted anew on each refresh, so an upgrade that has just reached its highest level drops
    // behind those that can still rise.
    const std::vector<StatUpgradeType> types = SortedUpgradeTypes();
    const int count = static_cast<int>(types.size());
    // The sort can change which slot shows which type, so the old pairs of type and slot must go.
    CharacterUpgradeSlotMap.Clear();
    CharacterUpgradeSlotList.clear();
    UpgradeSlotListView->CheckItemEnough(count);
    UpgradeSlotListView->SetItems<UICharacterViewStatUpgradeSlot>(
        [&](int index, UICharacterViewStatUpgradeSlot& slot) {
            // The test also keeps the index into the sorted types within range for surplus slots.
            const bool isShown = index < count;
            slot.GetNode().SetActive(isShown);
            if (!isShown) {
                return;
            }
            slot.SetUI(types[index], Callback(this, &UICharacterView::RedrawWithoutReset));
            CharacterUpgradeSlotMap[types[index]] = &slot;
            CharacterUpgradeSlotList.emplace_back(&slot);
        });
}

void UICharacterView::MoveStatSlotPosition(StatType type) {
    // Searches the slots of the last refresh. Before the info tab has been drawn the vector is
    // empty, and the call then does nothing.
    const auto found = std::ranges::find_if(
        CharacterStatSlotList,
        [&](const Ref<UICharacterViewStatSlot>& slot) { return slot && slot->CurStatType() == type; });
    if (found != CharacterStatSlotList.end()) {
        MoveListTo(*SlotListView, static_cast<int>(found - CharacterStatSlotList.begin()),
                   static_cast<int>(CharacterStatSlotList.size()));
    }
}

void UICharacterView::MoveUpgradeSlotPosition(StatUpgradeType type) {
    // The row is looked up by the type its slot shows and not worked out from the type, because
    // the order depends on which upgrades are at their highest level.
    const auto found = std::ranges::find_if(
        CharacterUpgradeSlotList,
        [&](const Ref<UICharacterViewStatUpgradeSlot>& slot) { return slot && slot->CurType() == type; });
    if (found != CharacterUpgradeSlotList.end()) {
        MoveListTo(*UpgradeSlotListView, static_cast<int>(found - CharacterUpgradeSlotList.begin()),
                   static_cast<int>(CharacterUpgradeSlotList.size()));
    }
}

void UICharacterView::MoveListTo(UIScrollViewStretch& list, int index, int count) {
    // The list measures a position in rows shown.
    list.MovePosition(static_cast<float>(index) / static_cast<float>(count), 0, 0);
}

void UICharacterView::OnResetBtnClick() {
    // One button serves two resets: the info tab opens the popup for stat points, and any other
    // tab goes on to the stat upgrades. The popup's closing redraws the view, whatever was chosen
    // in it.
    if (curTabType == CharacterTabType::INFO) {
        PushPanel<UIResetStatConfirmPopup>({},
                                           {.onClose = Callback(this, &UICharacterView::RedrawWithoutReset)})
            ->SetUI();
        return;
    }
    ResetStatUpgrade();
}

void UICharacterView::ResetStatUpgrade() {
    const ItemInfoData* gem =
        TableManager::ItemInfoTable().TryGetValue(GameVariables::ResetStatUpgradeCostId);
    // Without an item row there is no icon to show for the cost, so the question is not asked. The
    // lock is tested second and gives its own notice.
    if (!gem || IsCharacterViewLocked()) {
        return;
    }
    StatUpgradeRules& upgrades = User().StatUpgrades();
    // Tested before the question, so that the player is not asked to pay for a reset with nothing
    // to take back.
    if (upgrades.GetTotalStatUpgradeLevel() == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RESET_TEXT);
        return;
    }
    // Only asks; nothing is spent or reset until the player confirms, which runs
    // BuyResetStatUpgrade.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_UPGRADES_QUESTION_TEXT), gem->ResName, upgrades.GetResetStatUpgradeCost(),
        Callback(this, &UICharacterView::BuyResetStatUpgrade));
    // No popup may come back, and then there is no button to label.
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

void UICharacterView::BuyResetStatUpgrade() {
    UserInfoManager& user = User();
    // Worked out again rather than passed on from the question, so the price is the one that holds
    // at the moment of paying. It is read before the reset and kept, so the amount tested is also
    // the amount taken.
    const Decimal cost = user.StatUpgrades().GetResetStatUpgradeCost();
    if (!user.Items().CheckItemEnough(GameVariables::ResetStatUpgradeCostId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::ResetStatUpgradeCostId);
        return;
    }
    // Filled in by the reset with the item and the amount given back, which the notice then shows.
    int64_t returnId = 0;
    Decimal returnValue;
    // The reset comes before the payment, so a reset that fails returns here with nothing taken.
    if (!user.StatUpgrades().ResetStatUpgrade(returnId, returnValue)) {
        return;
    }
    user.Items().UseItem(GameVariables::ResetStatUpgradeCostId, cost, LogSourceType::stat);
    UINoticeManager::ShowItemNotice(returnId, returnValue, Localization::Dev(UPGRADES_RESET_TEXT));
    // The levels have changed, so battle power is worked out again after the reset and before the
    // view is redrawn.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

void UICharacterView::OnDarkPowerPanelBtnClick() {
    if (User().Contents().CheckContentsActivate(ContentsLockType::DARK_POEWR_PANEL, /*showNotice=*/true)) {
        PushPanel<UIDarkPowerPanel>();
    }
}

// A button whose panel does not exist is hidden outright. One whose content is merely locked stays
// in sight, and its tap gives the notice.
void UICharacterView::ShowPanelButtons() {
    traitBtn->SetActive(TraitScreens::HasTraitInfoPanel());
    aideBtn->SetActive(AideScreens::HasAidePanel());
    soldierBtn->SetActive(SoldierScreens::HasSoldierInfoPanel());
}

// A locked panel's button is off and padlocked, as the map's locked lands are; its tap gives the lock's
// notice.
void UICharacterView::ShowPanelLocks() {
    struct PanelButton {
        Ref<UIButton> button;
        Ref<Node> padlock;
        ContentsLockType lock;
    };
    // Another panel with a padlock needs only a new entry here.
    const PanelButton buttons[] = {
        {darkPowerBtn, darkPowerLock, ContentsLockType::DARK_POEWR_PANEL},
        {mystericPowerBtn, mystericPowerLock, ContentsLockType::MYSTERIC_POWER_PANEL}};
    for (const PanelButton& entry : buttons) {
        const bool isOpen = User().Contents().CheckContentsActivate(entry.lock, /*showNotice=*/false);
        // Button and padlock are set from the same answer, so they cannot disagree. Nothing is
        // shown to the player, as this runs with every refresh and not on a tap.
        entry.button->DoClick(isOpen);
        entry.padlock->SetActive(!isOpen);
    }
}

void UICharacterView::OnTraitBtnClick() {
    // This button has no padlock, as is also true of the aide and soldier buttons, so the tap is
    // where the player learns of the lock.
    if (User().Contents().CheckContentsActivate(ContentsLockType::TRAIT_PANEL, /*showNotice=*/true)) {
        TraitScreens::ShowTraitInfoPanel();
    }
}

void UICharacterView::OnAideBtnClick() {
    if (User().Contents().CheckContentsActivate(ContentsLockType::AIDE_BTN, /*showNotice=*/true)) {
        AideScreens::ShowAidePanel();
    }
}

void UICharacterView::OnSoldierBtnClick() {
    if (User().Contents().CheckContentsActivate(ContentsLockType::SOLDIER, /*showNotice=*/true)) {
        SoldierScreens::ShowSoldierInfoPanel();
    }
}

void UICharacterView::OnMystericPowerBtnClick() {
    if (!User().Contents().CheckContentsActivate(ContentsLockType::MYSTERIC_POWER_PANEL,
                                                 /*showNotice=*/true)) {
        return;
    }
    // The panel is filled only if it was really pushed; otherwise the tap ends here.
    if (const Ref<UIMystericPowerPanel> panel = PushPanel<UIMystericPowerPanel>()) {
        panel->SetUI();
    }
}

}  // namespace ember
