/*
 * Runs the doll tab with its two lists: the chain of dolls, and the boss dolls. SetTabType picks
 * the list and redraws it from the top, while Redraw and the close callbacks of the popups refresh
 * it in place. The update methods read the player's rules anew and store two results that later
 * steps use: composeAllCost for the button's look, and the list of boss cards for opening a worn
 * piece. Composing all goes through a confirmation and prices the work again before it charges,
 * and the auto-equip button compares the power of the dolls held.
 */
#include "screens/dolls/UIDollView.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/wording/Appraisal.h"
#include "screens/boss_dolls/BossDollAppearanceScreens.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/doll_collection/DollCollectionScreens.h"
#include "screens/dolls/UIDollInfoPopup.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/dolls/UIDollViewBossDollSlot.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/monster_relationships/MonsterRelationshipScreens.h"
#include "screens/phantoms/PhantomScreens.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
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

constexpr TextId NOTHING_TO_COMPOSE_TEXT{10094};
constexpr TextId COMPOSE_ALL_QUESTION_TEXT{10503};
constexpr TextId BEST_DOLL_SUMMONED_TEXT{11373};
/// The boss dolls of the boss tab, one card each, in this order.
constexpr BossDollType BOSS_DOLL_TYPES[] = {BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO,
                                            BossDollType::LEGENDARY};
constexpr int BOSS_DOLL_COUNT = static_cast<int>(std::size(BOSS_DOLL_TYPES));

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIDollView);

void UIDollView::Bind(Bindings& b) {
    b("TabBtnList", TabBtnList);
    b("DollListView", DollListView);
    b("BossDollListView", BossDollListView);
    b("PhantomBtnObj", PhantomBtnObj);
    b("EntryButtons", EntryButtons);
    b("CollectionBtn", CollectionBtn);
    b("RelationshipBtnObj", RelationshipBtnObj);
    b("AppearanceBtnObj", AppearanceBtnObj);
    b("DollButtons", DollButtons);
    b("ComposeAllBtn", ComposeAllBtn);
    b("DefaultComposeBtnObj", DefaultComposeBtnObj);
    b("EmptyComposeBtnObj", EmptyComposeBtnObj);
    b("ComposeAllCostText", ComposeAllCostText);
    b("autoEquipBtn", autoEquipBtn);
    b.Handler("OnTabBtnClick", &UIDollView::OnTabBtnClick);
    b.Handler("OnComposeAllBtnClick", &UIDollView::OnComposeAllBtnClick);
    b.Handler("OnClickAutoEquip", &UIDollView::OnClickAutoEquip);
    b.Handler("OnDollCollectionBtnClick", &UIDollView::OnDollCollectionBtnClick);
    b.Handler("OnPhantomBtnClick", &UIDollView::OnPhantomBtnClick);
    b.Handler("OnRelationshipBtnClick", &UIDollView::OnRelationshipBtnClick);
    b.Handler("OnAppearancePopupBtnClick", &UIDollView::OnAppearancePopupBtnClick);
}

void UIDollView::OnCreate() {
    sortedDollDataList.clear();
    for (const DollInfoData& row : TableManager::DollInfoTable().Values()) {
        sortedDollDataList.push_back(&row);
    }
    // The order fixed here is shared: the list asks for rows by index, each card keeps its index,
    // and the popup gets the same index with this same list. Sorting it later by anything else
    // would have to happen before the cards are drawn.
    std::ranges::sort(sortedDollDataList, {}, &DollInfoData::Id);
    BossDollListView->Init();
    DollListView->Init<UIDollSlot>(this, &UIDollView::OnUpdateItem,
                                   [this] { return static_cast<int>(sortedDollDataList.size()); });
    RememberBottomAnchors();
}

void UIDollView::OnEnable() {
    StandOverSkillList();
}

void UIDollView::OnDisable() {
    StandBack();
}

void UIDollView::Redraw() {
    if (curTabType == TabType::BOSS) {
        UpdateBossDollUI(false);
    } else {
        UpdateDefaultDollUI(false);
    }
    ShowEntryButtons();
}

// Opening the view starts at the chain of dolls, scrolled back to its start, whichever tab was
// chosen before.
void UIDollView::Show() {
    GetNode().SetActive(true);
    SetTabType(TabType::DEFAULT);
    CountAsDrawn();
}

void UIDollView::Hide() {
    GetNode().SetActive(false);
}

void UIDollView::OnTabBtnClick(int index) {
    // The button's index is taken as the enum value, so TabBtnList must hold the chain's button at
    // 0 and the boss button at 1. Another value ends in the error log of SetTabType.
    SetTabType(static_cast<TabType>(index));
}

void UIDollView::SetTabType(TabType tab) {
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    switch (tab) {
        case TabType::DEFAULT:
            DollListView->GetNode().SetActive(true);
            BossDollListView->GetNode().SetActive(false);
            UpdateDefaultDollUI(true);
            break;
        case TabType::BOSS:
            DollListView->GetNode().SetActive(false);
            BossDollListView->GetNode().SetActive(true);
            UpdateBossDollUI(true);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", static_cast<int>(tab));
            break;
    }
    PhantomBtnObj->SetActive(false);
    ShowEntryButtons();
    // Composing and summoning act on the chain of dolls only.
    DollButtons->SetActive(tab == TabType::DEFAULT);
}

void UIDollView::OnUpdateItem(int index, UIDollSlot& slot) {
    const int64_t id = sortedDollDataList[index]->Id;
    slot.SetUI(id, Callback(this, &UIDollView::OnDollSlotClick), index);
    // SetUI has already set this mark from the summoned id; the answer of IsEquippedDoll comes
    // after it and is the one that stays.
    slot.SetActiveEquipObj(User().Dolls().IsEquippedDoll(id));
}

void UIDollView::UpdateDefaultDollUI(bool reset) {
    DollListView->Refresh(reset);
    // The price is stored before ShowComposeAllAffordable, which reads the member and does not ask
    // the rules again. Calling the two in the other order would draw the button from the previous
    // price.
    composeAllCost = User().Dolls().GetComposeDollAllCost();
    // A price of zero stands for having no full set to compose. It switches between the two button
    // faces here, and OnComposeAllBtnClick uses the same test to answer with a notice.
    const bool hasSomething = composeAllCost > 0;
    ShowComposeAllAffordable();
    DefaultComposeBtnObj->SetActive(hasSomething);
    EmptyComposeBtnObj->SetActive(!hasSomething);
    CommonUI::SetCostText(ComposeAllCostText, composeAllCost);
}

void UIDollView::ShowComposeAllAffordable() {
    // Needs both something to compose and the gold for it. This sets only how the button looks;
    // ComposeDollAll checks the gold itself before it composes.
    ComposeAllBtn->DoClick(composeAllCost > 0 &&
                           User().Items().CheckItemEnough(GameVariables::GoldItemId, composeAllCost));
}

void UIDollView::AfterDollUpgrade() {
    // What the popup composed changes the price of composing all too.
    UpdateDefaultDollUI(false);
}

void UIDollView::OnDollSlotClick(UIDollSlot& slot) {
    OpenDollInfoPopup(slot);
}

void UIDollView::OpenDollInfoPopup(UIDollSlot& slot) {
    // The refresh hangs on the popup's closing, so the list and the price catch up once, after
    // whatever was done inside it. PushPanel can give back an empty reference, hence the check
    // before use.
    const Ref<UIDollInfoPopup> popup =
        PushPanel<UIDollInfoPopup>({}, {.onClose = Callback(this, &UIDollView::AfterDollUpgrade)});
    if (popup) {
        popup->SetUI(slot.Id, slot.Index, sortedDollDataList);
    }
}

void UIDollView::OnComposeAllBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::DOLL_VIEW, /*showNotice=*/true)) {
        return;
    }
    // Asks the rules for the price instead of using composeAllCost, which is only as recent as the
    // last refresh.
    if (User().Dolls().GetComposeDollAllCost() == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(COMPOSE_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIDollView::ComposeDollAll)});
}

// Runs when the confirmation is accepted. The player's dolls and gold may have changed since the
// question was put, so price and balance are both read again here.
void UIDollView::ComposeDollAll() {
    UserInfoManager& user = User();
    const Decimal total = user.Dolls().GetComposeDollAllCost();
    if (total == 0 || !user.Items().CheckItemEnough(GameVariables::GoldItemId, total)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
        return;
    }
    // The price shown bounds the charge, whatever the pass finds on its way.
    std::vector<int64_t> results;
    // The charge is the amount that the pass reports as spent, not the total passed in. Composing
    // therefore has to come before UseItem, and the same call fills the list of results shown
    // afterwards.
    const Decimal spent = user.Dolls().ComposeDollChain(total, results);
    user.Items().UseItem(GameVariables::GoldItemId, spent, LogSourceType::doll);
    // Dolls made for the first time bring their holding bonus.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RewardScreens::ShowDollResults(std::move(results));
    UpdateDefaultDollUI(false);
}

// Finds the strongest doll held by a single pass over the table, starting from the one summoned
// now. Each doll is weighed at its own level.
void UIDollView::OnClickAutoEquip() {
    UserInfoManager& user = User();
    DollRules& dolls = user.Dolls();
    const TotalStatRules& totals = user.TotalStats();
    const int64_t summoned = dolls.GetSummonedDollId();
    int64_t best = summoned;
    // The summoned doll sets the mark to beat. With none summoned, or one that is not held, the
    // mark is 0 and a held doll with any power above that takes over.
    double bestPower = summoned != 0 && dolls.HasDoll(summoned)
                           ? totals.GetDollPower(summoned, dolls.GetDollLevel(summoned))
                           : 0;
    for (const DollInfoData& row : TableManager::DollInfoTable().Values()) {
        if (row.Id == summoned || !dolls.HasDoll(row.Id)) {
            continue;
        }
        const double power = totals.GetDollPower(row.Id, dolls.GetDollLevel(row.Id));
        // Strictly greater, so a tie keeps the doll already chosen. With the summoned one at 120
        // and others at 120 and 150, only the 150 replaces it; without the 150 the summoned doll
        // stays and EquipDoll is not called.
        if (power > bestPower) {
            best = row.Id;
            bestPower = power;
        }
    }
    if (best != summoned) {
        dolls.EquipDoll(best);
    }
    UINoticeManager::ShowDefaultNotice(BEST_DOLL_SUMMONED_TEXT);
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    UpdateDefaultDollUI(true);
}

void UIDollView::UpdateBossDollUI(bool reset) {
    if (reset) {
        BossDollListView->ResetPosition();
    }
    // Comes before the cards are filled, so they are drawn from the state it leaves. The notice is
    // off because this runs on each refresh, not only on a player's action.
    User().BossDollEquipment().OpenBossDollSlot(/*showNotice=*/false);
    // SetItems below appends a card for each slot it visits, so without this each refresh would
    // add the same cards again behind the old ones.
    DollViewBossDollSlotList.clear();
    BossDollListView->CheckItemEnough(BOSS_DOLL_COUNT);
    BossDollListView->SetItems<UIDollViewBossDollSlot>([&](int index, UIDollViewBossDollSlot& slot) {
        // The list may hold more slots than there are boss dolls. Indexes 0 to 3 are shown and any
        // further slot is hidden, which also keeps the lookup in BOSS_DOLL_TYPES within its four
        // entries.
        const bool isShown = index < BOSS_DOLL_COUNT;
        slot.GetNode().SetActive(isShown);
        if (isShown) {
            // The equipment handler captures the card's index by value, since a pressed equipment
            // slot alone does not tell which boss doll wears the piece. OpenBossDollEquipment uses
            // that index for both the card and its type.
            slot.SetUI(BOSS_DOLL_TYPES[index], Callback(this, &UIDollView::OpenBossDollInfo),
                       Callback(this, [this, index](UIEquipmentSlot& pressed) {
                           OpenBossDollEquipment(index, pressed);
                       }));
        }
        // Hidden slots are added too, so a position in this list stays equal to the card's index.
        DollViewBossDollSlotList.emplace_back(&slot);
    });
    ShowEntryButtons();
}

void UIDollView::ShowEntryButtons() {
    CollectionBtn->SetActive(DollCollectionScreens::HasDollCollectionPanel());
    RelationshipBtnObj->SetActive(MonsterRelationshipScreens::HasMonsterRelationshipPanel());
    // The tab change hides it; it comes back here, beside the other entries.
    PhantomBtnObj->SetActive(PhantomScreens::HasPhantomInfoPanel());
    const BossDollRules& dolls = User().BossDolls();
    // One boss doll past evolve level 1 is enough to offer the appearance entry. A level of 1 or
    // less does not count as evolved.
    const bool hasEvolved = std::ranges::any_of(
        BOSS_DOLL_TYPES, [&](BossDollType type) { return dolls.GetBossDollEvolveLevel(type) > 1; });
    AppearanceBtnObj->SetActive(hasEvolved && BossDollAppearanceScreens::HasBossDollAppearancePopup());
    // The holder of the entries shows when at least one of the four does. It reads the states set
    // just above, so a new entry must be set before this line and added to the condition.
    EntryButtons->SetActive(CollectionBtn->ActiveSelf() || RelationshipBtnObj->ActiveSelf() ||
                            PhantomBtnObj->ActiveSelf() || AppearanceBtnObj->ActiveSelf());
}

void UIDollView::OnDollCollectionBtnClick() {
    DollCollectionScreens::ShowDollCollectionPanel();
}

void UIDollView::OnPhantomBtnClick() {
    PhantomScreens::ShowPhantomInfoPanel();
}

void UIDollView::OnRelationshipBtnClick() {
    // The entry button can be visible while the content is still locked; the check then tells the
    // player why and the panel stays shut.
    if (User().Contents().CheckContentsActivate(ContentsLockType::MONSTER_RLATIONSHIP, /*showNotice=*/true)) {
        MonsterRelationshipScreens::ShowMonsterRelationshipPanel();
    }
}

void UIDollView::OnAppearancePopupBtnClick() {
    BossDollAppearanceScreens::ShowBossDollAppearancePopup();
}

void UIDollView::OpenBossDollInfo(UIDollViewBossDollSlot& slot) {
    const Ref<UIBossDollInfoPanel> panel =
        PushPanel<UIBossDollInfoPanel>({}, {.onClose = Callback(this, &UIDollView::AfterBossDollInfo)});
    if (panel) {
        panel->SetUI(slot.CurType);
    }
}

void UIDollView::AfterBossDollInfo() {
    // Serves the boss doll panel and the equipment popup alike. Both can change what the cards
    // show, and the list keeps its place because nothing is reset.
    UpdateBossDollUI(false);
}

void UIDollView::OpenBossDollEquipment(int cardIndex, const UIEquipmentSlot& pressed) {
    // The index was captured when the card was drawn, while the list is rebuilt on each refresh,
    // so it is checked again at the time of the press.
    if (cardIndex >= static_cast<int>(DollViewBossDollSlotList.size()) ||
        !DollViewBossDollSlotList[cardIndex]) {
        return;
    }
    // Collected at the press, so the popup browses what the boss doll wears now. The list is local
    // and is moved into the popup below.
    std::vector<UserEquipmentInfo*> worn = DollViewBossDollSlotList[cardIndex]->WornPieces();
    const Ref<UIEquipmentInfoPopup> popup =
        PushPanel<UIEquipmentInfoPopup>({}, {.onClose = Callback(this, &UIDollView::AfterBossDollInfo)});
    if (popup) {
        popup->SetUI(CommonGame::GetEquipmentOwnerTypeByBossDollType(BOSS_DOLL_TYPES[cardIndex]),
                     pressed.DBKey(), pressed.Index, std::move(worn));
    }
}

}  // namespace ember
