/*
 * Shows one soldier of the player at a time on four tabs (stats, equipment, soul stones, traits)
 * and carries out equipping, auto-equipping and soul stone composing. Three fields steer it:
 * `curSoldierId`, `curTabType` and `curSoulStoneId`. Handlers change these or the player's
 * records, and `DrawTab` then draws the chosen tab from them, so the fields must be right before a
 * refresh. Switching to the soul stone tab, or changing soldier while on it, has to go through
 * `AfterTabBtnClick`, which picks a stone belonging to the soldier. Actions that alter equipment
 * or compose stones end by updating the battle power.
 */
#include "screens/soldiers/UISoldierInfoPanel.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/CompanionRecords.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/soldiers/SoldierScreens.h"
#include "screens/soldiers/UISoldierInfoPanel_Trait.h"
#include "screens/soldiers/UISoldierListPopup.h"
#include "screens/soldiers/UISoulStoneSlot.h"
#include "screens/summon/UIGachaSoulStoneConfirmPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/values/SummonData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

// Holds the id of the last soldier the player chose, so the panel opens on the same one next time.
constexpr const char* SOLDIER_KEY = "SoldierInfoPanel_SoldierKey";
constexpr TextId UNEQUIPPED_TEXT{9610};
constexpr TextId EQUIPPED_TEXT{10502};
constexpr TextId AUTO_EQUIPPED_TEXT{11373};
constexpr TextId ALL_STONES_HELD_TEXT{10488};
constexpr TextId COMPOSED_TEXT{10015};
constexpr TextId COMPOSE_ALL_QUESTION_TEXT{10374};
constexpr TextId NO_STONES_TEXT{9505};
constexpr TextId NOTHING_COMPOSED_TEXT{9853};
constexpr TextId FIRST_SOLDIER_TEXT{9798};
constexpr TextId LAST_SOLDIER_TEXT{10262};
constexpr TextId NOT_OWNED_TEXT{11750};
constexpr TextId NOT_OWNED_LIST_TEXT{9864};
constexpr TextId OPEN_HOW_TEXT{9551};
// How many equal stones one composition uses up; composing all works in multiples of it.
constexpr int MATERIAL_COUNT = GameVariables::ComposeSoulStoneMaterialCount;
constexpr int DRAW_ONCE = 1;
/// An auto-equip looks at no more candidates than this.
constexpr size_t MOST_CANDIDATES = 200;
constexpr int FIRST_ATTACK_WAIT = 10;
constexpr int LAST_ATTACK_WAIT = 11;
constexpr float MODEL_SCALE = 0.45f;
const Vector3 MODEL_OFFSET{0, -0.4f, 0};
const Color CHECK_ON{1, 1, 1, 1};
const Color CHECK_OFF{0, 0, 0, 0};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

SoldierRules& Soldiers() {
    return User().Soldiers();
}

SoulStoneRules& SoulStones() {
    return User().SoulStones();
}

// Gives null for a soldier with no soul stones in the table, so callers test for null as well as
// for an empty chain.
const std::vector<const SoulStoneInfoData*>* ChainOf(int64_t soldierId) {
    return TableManager::CachedSoulStoneInfoTable().GetValue(soldierId);
}

/// A piece of equipment weighed for a soldier's slot, with what the comparisons of an auto-equip read.
struct Candidate {
    // Null means that nothing has been chosen yet. `Replaces` tests it before it reads any other
    // field, and `AutoEquip` equips nothing while it is null.
    UserEquipmentInfo* piece = nullptr;
    const ItemInfoData* item = nullptr;
    double power = std::numeric_limits<double>::lowest();
    Decimal price;
    Decimal reward;
    Decimal crafting;

    // Gathers all the values once so that the comparisons need no further lookups. Power depends
    // on the soldier as well as the piece, so a candidate weighed for one soldier must not be
    // reused for another. The piece and the item are held by pointer and must outlive the
    // candidate.
    static Candidate Of(UserEquipmentInfo& piece, const ItemInfoData& item, int64_t soldierId) {
        return {.piece = &piece,
                .item = &item,
                .power = Soldiers().GetEquipPowerBySoldier(soldierId, piece.DBKey, piece.Upgrade),
                .price = User().Exchange().GetUserEquipmentExchangePrice(piece.DBKey),
                .reward = User().Crafting().GetDisassembleEquipmentReward(piece.DBKey),
                .crafting = ExchangeRules::GetCraftingStatValue(piece)};
    }
};

/// The last of the comparisons: the richer crafting, then the more sockets, and a tie goes to the newcomer.
bool WinsOnCrafting(const Candidate& best, const Candidate& next) {
    if (best.crafting != next.crafting) {
        return next.crafting > best.crafting;
    }
    // Because equality counts as a win, the later of two equal pieces is chosen, and a piece
    // already worn gives way to one that equals it all the way down.
    return best.piece->CraftingStatIdList.size() <= next.piece->CraftingStatIdList.size();
}

/// Whether `next` takes the place of `best`: the higher power, then grade; a copy of the same item by its
/// price and then its upgrade, a different item by what it gives back.
bool Replaces(const Candidate& best, const Candidate& next) {
    if (!best.piece) {
        return true;
    }
    // Power outranks everything below it: a piece of power 101 beats one of power 100 even if its
    // grade is lower. The later rules only matter when the two powers are exactly equal.
    if (next.power != best.power) {
        return next.power > best.power;
    }
    if (next.item->Grade != best.item->Grade) {
        return next.item->Grade > best.item->Grade;
    }
    if (next.item->Id == best.item->Id) {
        if (best.price != next.price) {
            return next.price > best.price;
        }
        // Once either copy is past the safe upgrade level, the upgrade no longer decides. If that
        // level were 10, +9 would beat +8 and +9 against +9 would go to the newcomer, while +12
        // against +11 would be settled by crafting.
        if (best.piece->Upgrade > GameVariables::SafeEquipmentUpgrade ||
            next.piece->Upgrade > GameVariables::SafeEquipmentUpgrade) {
            return WinsOnCrafting(best, next);
        }
        return next.piece->Upgrade >= best.piece->Upgrade;
    }
    // For different items the newcomer must not be worse in either value. Against a best of reward
    // 10 and price 5, reward 12 with price 4 loses, reward 12 with price 5 wins, and reward 10
    // with price 8 goes on to the crafting comparison.
    if (best.reward > next.reward || best.price > next.price) {
        return false;
    }
    return best.reward == next.reward ? WinsOnCrafting(best, next) : true;
}

}  // namespace

REGISTER_COMPONENT(UISoldierInfoPanelStatSlot);

void UISoldierInfoPanelStatSlot::Bind(Bindings& b) {
    b("StatValueText", StatValueText);
    b("AppliedRatioImage", AppliedRatioImage);
    b("AppliedFxImage", AppliedFxImage);
    b("LockObj", LockObj);
}

// The slot's position sets its colour: index 0 is drawn in the colour of grade 1, index 1 in that
// of grade 2, and so on. A stat whose value and bonus are both zero counts as locked.
void UISoldierInfoPanelStatSlot::SetUI(int index, const SoldierEquipmentStat& stat) {
    const bool isEmpty = stat.StatValue == 0 && stat.BonusStatValue == 0;
    if (isEmpty) {
        // A locked slot shows only the stat's title, without a value of zero, and gets the lock
        // drawn over it at the end.
        StatValueText->SetText(CommonUI::GetStatTitleText(stat.StatType));
    } else if (stat.BonusStatValue > 0) {
        StatValueText->SetText(
            CommonUI::GetStatValueTextWithBonusStat(stat.StatType, stat.StatValue, stat.BonusStatValue));
    } else {
        CommonUI::SetStatValueText(StatValueText, stat.StatType, stat.StatValue);
    }
    const int grade = index + 1;
    // The text takes the grade's colour only when the stat applies in full; at a ratio of 0.99 it
    // is still white.
    if (stat.AppliedRatio >= 1) {
        CommonUI::SetGradeColor(StatValueText, grade);
    } else {
        StatValueText->SetColor(Color::White());
    }
    // The gauge and its effect image get the same colour and fill, so they cover each other
    // exactly. A ratio of 0.4 fills both to 0.4.
    for (const Ref<Image>& gauge : {AppliedRatioImage, AppliedFxImage}) {
        CommonUI::SetGradeColor(gauge, grade);
        gauge->SetFillAmount(static_cast<float>(stat.AppliedRatio));
    }
    LockObj->SetActive(isEmpty);
}

REGISTER_COMPONENT(UISoldierInfoPanel);

void UISoldierInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TraitPage", TraitPage);
    b("CharacterRawImage", CharacterRawImage);
    b("LeftEquipmentSlot", LeftEquipmentSlot);
    b("RightEquipmentSlot", RightEquipmentSlot);
    b("CommonPage", CommonPage);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("InfoPage", InfoPage);
    b("NameText", NameText);
    b("StatSlotList", StatSlotList);
    b("EquipmentPage", EquipmentPage);
    b("EquipmentListView", EquipmentListView);
    b("EmptyEquipmentText", EmptyEquipmentText);
    b("SoulStonePage", SoulStonePage);
    b("SoulStoneSlot", SoulStoneSlot);
    b("SoulStoneText", SoulStoneText);
    b("SoulStoneStatLockObj1", SoulStoneStatLockObj1);
    b("SoulStoneStatLockObj2", SoulStoneStatLockObj2);
    b("SoulStoneStatText1", SoulStoneStatText1);
    b("SoulStoneStatText2", SoulStoneStatText2);
    b("ComposeBtn", ComposeBtn);
    b("ComposeAllBtn", ComposeAllBtn);
    b("SoulStoneListView", SoulStoneListView);
    b("GachaCostImage", GachaCostImage);
    b("GachaCostText", GachaCostText);
    b("GachaBtn", GachaBtn);
    // The soul stone page has its own pair of arrows, as `LeftBtn` and `RightBtn` are refreshed
    // with the common page, which is hidden on that tab. Each pair is updated by the method that
    // draws its page.
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("SoldierListBtnReddot", SoldierListBtnReddot);
    b("SoulStoneTabReddot", SoulStoneTabReddot);
    b("GachaSoulStoneBtnReddot", GachaSoulStoneBtnReddot);
    b("TabBtnList", TabBtnList);
    b("checkBox", checkBox);
    b.Handler("OnTabBtnClick", &UISoldierInfoPanel::OnTabBtnClick);
    b.Handler("OnSelectSoldierBtnClick", &UISoldierInfoPanel::OnSelectSoldierBtnClick);
    b.Handler("OnTotalStatInfoBtnClick", &UISoldierInfoPanel::OnTotalStatInfoBtnClick);
    b.Handler("OnGachaSoulStoneInfoBtnClick", &UISoldierInfoPanel::OnGachaSoulStoneInfoBtnClick);
    b.Handler("OnClickAutoEquip", &UISoldierInfoPanel::OnClickAutoEquip);
    b.Handler("OnClickNonSlotCheckBox", &UISoldierInfoPanel::OnClickNonSlotCheckBox);
    b.Handler("OnGachaBtnClick", &UISoldierInfoPanel::OnGachaBtnClick);
    b.Handler("OnComposeBtnClick", &UISoldierInfoPanel::OnComposeBtnClick);
    b.Handler("OnComposeAllBtnClick", &UISoldierInfoPanel::OnComposeAllBtnClick);
    b.Handler("OnLeftBtnClick", &UISoldierInfoPanel::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UISoldierInfoPanel::OnRightBtnClick);
}

void UISoldierInfoPanel::OnCreate() {
    for (const SoldierInfoData& row : TableManager::SoldierInfoTable().Values()) {
        // Soldiers not marked as shown are left out, so the arrows skip them and they cannot light
        // the red dot of the soldier list.
        if (row.IsShow) {
            soldierIdList.push_back(row.Id);
        }
    }
    // The arrows walk this order: `IsFirstSoldier` looks at the front and `NeighbourOf` steps by
    // position, so the list has to stay sorted.
    std::ranges::sort(soldierIdList);
    // Both scroll views read member vectors. The pages refill the vector and then call `Refresh`;
    // the slots ask for their entry by index.
    EquipmentListView->Init<UIEquipmentSlot>(this, &UISoldierInfoPanel::OnUpdateEquipmentSlot,
                                             &UISoldierInfoPanel::sortedEquipmentDBKeyList);
    SoulStoneListView->Init<UISoulStoneSlot>(this, &UISoldierInfoPanel::OnUpdateSoulstoneSlot,
                                             &UISoldierInfoPanel::sortedSoulStoneIdList);
    checkBox->SetColor(isNonSlot ? CHECK_ON : CHECK_OFF);
}

void UISoldierInfoPanel::OnOpen() {
    OnMaximize();
    // Opening the panel is what clears the red dot announcing this content.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SOLDIER), false);
}

// Also called by `OnOpen`, so the top bar changes in the same way whether the panel is new or
// returns to view. `OnMinimize` is its counterpart and serves `OnClose` likewise. The bar may not
// exist, hence the test.
void UISoldierInfoPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SOLDIER_INFO_PANEL);
    }
}

void UISoldierInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UISoldierInfoPanel::OnClose() {
    OnMinimize();
    // The model is drawn on a stage found by lookup and not owned by the panel, so it must be
    // hidden explicitly or it would stay shown after the panel closes.
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

// Chooses the soldier first, as the tab and the drawing both depend on `curSoldierId`. The panel
// starts on the stats tab whichever tab was used last.
void UISoldierInfoPanel::SetUI() {
    SetDefaultSoldierId();
    AfterTabBtnClick(TabType::INFO);
    RefreshUI(true);
}

void UISoldierInfoPanel::SetDefaultSoldierId() {
    if (Preferences::HasKey(SOLDIER_KEY)) {
        curSoldierId = Preferences::GetInt(SOLDIER_KEY);
        // A soldier whose row a later table dropped could not be shown, and would be shown at every opening.
        if (!Soldiers().HasSoldier(curSoldierId) ||
            !TableManager::SoldierInfoTable().GetValue(curSoldierId)) {
            curSoldierId = GameVariables::DefaultSoldierId;
        }
    } else if (curSoldierId == 0) {
        curSoldierId = GameVariables::DefaultSoldierId;
    }
}

// The index is cast straight to `TabType`, so the buttons must follow the order of its values. An
// unknown value ends in the default case of `DrawTab`, which logs it and draws nothing.
void UISoldierInfoPanel::OnTabBtnClick(int index) {
    AfterTabBtnClick(static_cast<TabType>(index));
    RefreshUI(true);
}

void UISoldierInfoPanel::AfterTabBtnClick(TabType tab) {
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    if (tab != TabType::SOULSTONE) {
        return;
    }
    const auto* chain = ChainOf(curSoldierId);
    if (!chain || chain->empty()) {
        DebugWrapper::LogErrorFormat("{0} 에 해당 하는 영혼석 없음!! 문제 발생!", curSoldierId);
        return;
    }
    // Starts on the first stone of the chain. The id belongs to a single soldier, which is why
    // `MoveTo` and `OnSoldierSlotClick` call this method again while the tab is open. With an
    // empty chain the previous id stays as it was.
    curSoulStoneId = chain->front()->Id;
}

void UISoldierInfoPanel::RefreshUI(bool reset) {
    DrawTab(reset, /*isRedraw=*/false);
}

void UISoldierInfoPanel::Redraw() {
    if (curSoldierId == 0) {
        return;  // never filled
    }
    DrawTab(/*reset=*/false, /*isRedraw=*/true);
}

void UISoldierInfoPanel::DrawTab(bool reset, bool isRedraw) {
    // The default soldier is given to the player on the spot if missing, so a new account always
    // has one to show. Any other missing soldier is logged and the panel stays as it was.
    if (!Soldiers().HasSoldier(curSoldierId)) {
        if (curSoldierId != GameVariables::DefaultSoldierId) {
            DebugWrapper::LogErrorFormat("{0} 에 해당하는 유저의 용병 정보가 없음", curSoldierId);
            return;
        }
        Soldiers().AddSoldier(curSoldierId);
    }
    // From here on the soldier's row exists, which lets the page methods index the table with
    // `[]`. They should only be reached through this method.
    if (!TableManager::SoldierInfoTable().TryGetValue(curSoldierId)) {
        return;
    }
    switch (curTabType) {
        case TabType::INFO:
        case TabType::EQUIPMENT:
            // A redraw leaves the model alone; showing it again would restart its pose and the
            // wait for its next attack.
            RefreshCommonPage(/*showModel=*/!isRedraw);
            if (curTabType == TabType::EQUIPMENT) {
                RefreshEquipmentPage(reset);
            } else {
                RefreshInfoPage();
            }
            break;
        case TabType::SOULSTONE:
            RefreshSoulStonePage(reset);
            break;
        case TabType::TRAIT:
            ShowPage(TabType::TRAIT);
            TraitPage->SetUI(curSoldierId);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(curTabType));
            return;
    }
    // Placed after the switch so that the red dots follow each drawn tab, including a change of
    // soldier. The unknown tab returns before it.
    UpdateReddot();
}

// Sets the state of all five nodes from the one tab, so no page can stay visible from the tab
// before. The stats and equipment tabs share `CommonPage`, which holds the model and the worn
// pieces.
void UISoldierInfoPanel::ShowPage(TabType tab) {
    const bool isCommon = tab == TabType::INFO || tab == TabType::EQUIPMENT;
    CommonPage->SetActive(isCommon);
    InfoPage->SetActive(tab == TabType::INFO);
    EquipmentPage->SetActive(tab == TabType::EQUIPMENT);
    SoulStonePage->SetActive(tab == TabType::SOULSTONE);
    TraitPage->GetNode().SetActive(tab == TabType::TRAIT);
}

void UISoldierInfoPanel::RefreshCommonPage(bool showModel) {
    const SoldierInfoData& row = TableManager::SoldierInfoTable()[curSoldierId];
    UIModeling* modeling = showModel ? UIModeling::FindStage() : nullptr;
    if (modeling) {
        modeling->Show(CharacterRawImage, ResourceType::PREFAB_SOLDIER, row.ResName, MODEL_OFFSET, false,
                       true);
        // The scale can only be set once `Show` has put the models on the stage.
        for (const Ref<Node>& model : modeling->GetCharacterList()) {
            model->SetLocalScale({MODEL_SCALE, MODEL_SCALE, 1});
        }
    }
    if (showModel) {
        // Restarted with each new model, so that the first attack comes a full wait after the
        // soldier appears and a single loop drives the animations.
        RestartRoutine(soldierAnimationRoutine, AttackLoop());
    }
    const UserSoldierInfoData& soldier = *Soldiers().GetSoldierData(curSoldierId);
    // The left slot goes with `ItemType1` and the right with `ItemType2`. `AutoEquip` relies on
    // the same pairing.
    RefreshWornSlot(*LeftEquipmentSlot, soldier.LeftEquipmentDBKey, static_cast<int>(row.ItemType1));
    RefreshWornSlot(*RightEquipmentSlot, soldier.RightEquipmentDBKey, static_cast<int>(row.ItemType2));
    LeftBtn->DoClick(!IsFirstSoldier());
    RightBtn->DoClick(!IsLastSoldier());
}

void UISoldierInfoPanel::RefreshWornSlot(UIEquipmentSlot& slot, int64_t dbKey, int itemType) {
    const auto onClick = Callback(this, &UISoldierInfoPanel::OnEquippedEquipmentSlotClick);
    // A key below 1 stands for an empty slot and is not looked up. A real key without a piece is
    // logged, then drawn as empty too, with the slot's item type as its picture.
    const UserEquipmentInfo* piece = dbKey < 1 ? nullptr : User().Equipment().GetEquipment(dbKey);
    if (dbKey >= 1 && !piece) {
        DebugWrapper::LogErrorFormat("{0} 는 실제로 없는 장비", dbKey);
    }
    if (!piece) {
        slot.SetDefaultUI(static_cast<ItemType>(itemType), nullptr);
        return;
    }
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/true, onClick, nullptr, 0);
}

void UISoldierInfoPanel::RefreshEquipmentPage(bool reset) {
    ShowPage(TabType::EQUIPMENT);
    const SoldierInfoData& row = TableManager::SoldierInfoTable()[curSoldierId];
    const UserSoldierInfoData& soldier = *Soldiers().GetSoldierData(curSoldierId);
    // Becomes the set of pieces worn by others. If 4, 7 and 9 are worn and this soldier has 4 and
    // 7, only 9 remains and is dropped from the list, while 4 and 7 stay in it and are marked as
    // equipped. The removals work on a local copy of the set.
    OrderedSet<int64_t> worn = User().Equipment().GetEquippedEquipmentAnyoneDBKeySet();
    worn.Remove(soldier.LeftEquipmentDBKey);
    worn.Remove(soldier.RightEquipmentDBKey);
    EquipmentRules::EquipmentList pieces =
        User().Equipment().GetUserEquipmentList({row.ItemType1, row.ItemType2});
    std::erase_if(pieces, [&](const UserEquipmentInfo* piece) {
        return piece->DBKey == 0 || worn.Contains(piece->DBKey);
    });
    using enum EquipmentSortOrderType;
    // Each order in the braces only decides between pieces that the ones before it leave equal;
    // the key at the end makes the result the same at each refresh.
    User().Equipment().SortEquipmentList(
        pieces, 0, {EQUIPPED_SOLDIER_AND_LOCKED_FIRST, TYPE_ASC, RARITY_DES, ID_DES, UPGRADE_DES, DBKEY_ASC});
    // Keys are kept instead of pointers, so a piece that has disappeared by the time a slot is
    // drawn or an auto-equip runs is found missing by lookup. `AutoEquip` also uses this list.
    sortedEquipmentDBKeyList.clear();
    for (const UserEquipmentInfo* piece : pieces) {
        sortedEquipmentDBKeyList.push_back(piece->DBKey);
    }
    EquipmentListView->Refresh(reset);
    EmptyEquipmentText->SetActive(sortedEquipmentDBKeyList.empty());
}

void UISoldierInfoPanel::RefreshInfoPage() {
    ShowPage(TabType::INFO);
    NameText->SetText(Localization::Dev(TableManager::SoldierInfoTable()[curSoldierId].Name));
    const std::vector<SoldierEquipmentStat> stats = Soldiers().GetSoldierEquipmentStatApplied(curSoldierId);
    // The layout has a fixed number of slots. With five slots and three stats the last two are
    // hidden; stats beyond the number of slots are not drawn.
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        const bool isShown = i < stats.size();
        StatSlotList[i]->GetNode().SetActive(isShown);
        if (isShown) {
            StatSlotList[i]->SetUI(static_cast<int>(i), stats[i]);
        }
    }
}

void UISoldierInfoPanel::RefreshSoulStonePage(bool reset) {
    ShowPage(TabType::SOULSTONE);
    const auto* chain = ChainOf(curSoldierId);
    // Without a chain the page is shown but its contents are left untouched, since there is no
    // stone to describe.
    if (!chain || chain->empty()) {
        return;
    }
    sortedSoulStoneIdList.clear();
    for (const SoulStoneInfoData* stone : *chain) {
        sortedSoulStoneIdList.push_back(stone->Id);
    }
    // The large slot at the top only displays the chosen stone and gets no click callback;
    // choosing happens in the list below.
    SoulStoneSlot->SetUI(curSoulStoneId, Soldiers().GetSoulStoneCount(curSoulStoneId), nullptr, 0);
    if (const SoulStoneInfoData* stone = TableManager::SoulStoneInfoTable().GetValue(curSoulStoneId)) {
        SoulStoneText->SetText(Localization::Dev(stone->Name));
        CommonUI::SetStatValueText(SoulStoneStatText1, stone->StatType1, stone->StatValue1);
        CommonUI::SetStatValueText(SoulStoneStatText2, stone->StatType2, stone->StatValue2);
        // The stats are shown even for a stone the player does not hold, with a lock over each, so
        // that its effect can be read beforehand.
        const bool isHeld = Soldiers().HasSoulStone(curSoulStoneId);
        SoulStoneStatLockObj1->SetActive(!isHeld);
        SoulStoneStatLockObj2->SetActive(!isHeld);
    }
    // The check demands a place for its reason, but drawing only needs the yes or no. The reason
    // is turned into a notice in `OnComposeBtnClick`.
    CanComposeSoulStoneErrorType error{};
    ComposeBtn->DoClick(
        SoulStones().CanComposeSoulStone(curSoldierId, curSoulStoneId, MATERIAL_COUNT, error));
    SoulStoneListView->Refresh(reset);
    CommonUI::SetCostImage(GachaCostImage, GameVariables::GachaSoulStoneCostId);
    CommonUI::SetCostText(GachaCostText, SoulStoneRules::GetGachaSoulStoneCostValueOnce(curSoldierId));
    CanGachaSoulStoneErrorType gachaError{};
    // Two conditions must hold: a single draw is possible now, and the soldier still lacks a
    // stone. `OnGachaBtnClick` tests the second again to explain it.
    GachaBtn->DoClick(SoulStones().CanGachaSoulStone(curSoldierId, DRAW_ONCE, gachaError) &&
                      !Soldiers().HasAllSoulstone(curSoldierId));
    // Tries each stone of the chain and stops at the first that can be composed, so the button for
    // composing all does not depend on the stone chosen.
    const bool canComposeAny = std::ranges::any_of(sortedSoulStoneIdList, [&](int64_t id) {
        CanComposeSoulStoneErrorType each{};
        return SoulStones().CanComposeSoulStone(curSoldierId, id, MATERIAL_COUNT, each);
    });
    ComposeAllBtn->DoClick(canComposeAny);
    _uiButtonLeft->DoClick(!IsFirstSoldier());
    _uiButtonRight->DoClick(!IsLastSoldier());
}

void UISoldierInfoPanel::UpdateReddot() {
    // The current soldier is left out here because the need is shown on the soul stone tab and the
    // draw button instead. The dot on the list button therefore means that a different soldier has
    // something to draw.
    const bool otherNeeds = std::ranges::any_of(
        soldierIdList, [&](int64_t id) { return id != curSoldierId && SoulStones().NeedGachaSoulstone(id); });
    SoldierListBtnReddot->Show(otherNeeds);
    const bool ownNeeds = SoulStones().NeedGachaSoulstone(curSoldierId);
    SoulStoneTabReddot->Show(ownNeeds);
    GachaSoulStoneBtnReddot->Show(ownNeeds);
}

// Runs without an end of its own and plays the two attacks in turn, `attack` going 0, 1, 0 through
// `1 - attack`. The wait comes first, so a soldier just shown stands idle for a while.
Routine UISoldierInfoPanel::AttackLoop() {
    for (int attack = 0;; attack = 1 - attack) {
        co_await WaitSecondsRealtime(Random::Range(FIRST_ATTACK_WAIT, LAST_ATTACK_WAIT + 1));
        // Looked up after each wait, since the stage may have gone in the meantime; the loop then
        // skips this attack and carries on.
        if (UIModeling* modeling = UIModeling::FindStage()) {
            for (int i = 0; i < std::ssize(modeling->GetCharacterList()); ++i) {
                modeling->PlayAnimation(i, attack == 0 ? "attack1" : "attack2");
            }
        }
    }
}

void UISoldierInfoPanel::OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(sortedEquipmentDBKeyList[index]);
    if (!piece) {
        return;
    }
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade,
               Soldiers().IsEquippedSolderEquipment(curSoldierId, piece->DBKey),
               Callback(this, &UISoldierInfoPanel::OnEquippedEquipmentSlotClick), nullptr, 0);
}

// Serves the two worn slots and the cards in the list alike. The popup gets `AfterEquipEquipment`
// as its callback, which decides between putting on and taking off by itself.
void UISoldierInfoPanel::OnEquippedEquipmentSlotClick(UIEquipmentSlot& slot) {
    const Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
    if (popup) {
        popup->SetUI(EquipmentOwnerType::SOLDIER, slot.DBKey(),
                     Callback(this, &UISoldierInfoPanel::AfterEquipEquipment));
    }
}

// The check shows its own notice, so callers only have to return when it answers true.
bool UISoldierInfoPanel::IsLocked() const {
    return User().Contents().IsLockedContents(ContentsLockType::SOLDIER, /*showNotice=*/true);
}

void UISoldierInfoPanel::AfterEquipEquipment(int64_t dbKey) {
    if (IsLocked()) {
        return;
    }
    // One action works as a switch: a worn piece is taken off, any other is put on the current
    // soldier. This form of the check names no soldier, unlike the one that draws the slots.
    if (Soldiers().IsEquippedSolderEquipment(dbKey)) {
        Soldiers().UnequipSoldierEquipment(dbKey);
        // `error` is declared in the condition of the next branch and remains in scope in the
        // final `else`, where the failed equip fills the notice.
        UINoticeManager::ShowDefaultNotice(UNEQUIPPED_TEXT);
    } else if (CanEquipSoldierEquipmentErrorType error{};
               Soldiers().EquipSoldierEquipment(curSoldierId, dbKey, error)) {
        UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
    } else {
        Soldiers().ShowEquipSoldierEquipmentErrorNotice(error);
    }
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UISoldierInfoPanel::OnClickAutoEquip() {
    AutoEquip();
}

// Fills the two slots one after the other, each with the best piece of its type for the current
// soldier. `Replaces` does the judging, starting from what the slot holds now.
void UISoldierInfoPanel::AutoEquip() {
    const SoldierInfoData& row = TableManager::SoldierInfoTable()[curSoldierId];
    for (const bool isLeft : {true, false}) {
        const ItemType type = isLeft ? row.ItemType1 : row.ItemType2;
        std::vector<UserEquipmentInfo*> candidates;
        // The pieces listed on the equipment page are tried first. That list is empty until the
        // page has been drawn, so when it offers nothing of this type the player's whole stock of
        // the type is used.
        for (const int64_t key : sortedEquipmentDBKeyList) {
            UserEquipmentInfo* piece = User().Equipment().GetEquipment(key);
            const ItemInfoData* item =
                piece ? TableManager::ItemInfoTable().GetValue(piece->ItemId) : nullptr;
            if (item && item->Type == type) {
                candidates.push_back(piece);
            }
        }
        if (candidates.empty()) {
            candidates = User().Equipment().GetUserEquipmentList({type});
        }
        // Read again for each slot. If both slots take the same type, the piece just put on the
        // left is in the set by the time the right is filled and cannot be picked twice.
        const OrderedSet<int64_t> worn = User().Equipment().GetEquippedEquipmentAnyoneDBKeySet();
        std::erase_if(candidates,
                      [&](const UserEquipmentInfo* piece) { return worn.Contains(piece->DBKey); });

        const UserSoldierInfoData& soldier = *Soldiers().GetSoldierData(curSoldierId);
        const int64_t currentKey = isLeft ? soldier.LeftEquipmentDBKey : soldier.RightEquipmentDBKey;
        UserEquipmentInfo* current = currentKey < 1 ? nullptr : User().Equipment().GetEquipment(currentKey);
        // With the checkbox on, only empty slots are filled and a worn piece is left alone,
        // however good the alternatives are.
        if (current && isNonSlot) {
            continue;
        }
        Candidate best;
        // The worn piece was removed with all the others in use, so it enters as the starting best
        // and must be beaten or equalled to be replaced. An empty slot starts without a best, and
        // the first candidate wins outright.
        if (const ItemInfoData* item =
                current ? TableManager::ItemInfoTable().GetValue(current->ItemId) : nullptr) {
            best = Candidate::Of(*current, *item, curSoldierId);
        }
        for (size_t i = 0; i < candidates.size() && i < MOST_CANDIDATES; ++i) {
            const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(candidates[i]->ItemId);
            if (!item) {
                continue;
            }
            const Candidate next = Candidate::Of(*candidates[i], *item, curSoldierId);
            if (Replaces(best, next)) {
                best = next;
            }
        }
        // Still null when the slot was empty and no candidate was found; the slot then stays
        // empty.
        if (best.piece) {
            CanEquipSoldierEquipmentErrorType error{};
            Soldiers().EquipSoldierEquipment(curSoldierId, best.piece->DBKey, error);
        }
    }
    UINoticeManager::ShowDefaultNotice(AUTO_EQUIPPED_TEXT);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Comes after both slots are done, as the list, the worn slots and the stats all depend on the
    // final choice.
    RefreshUI(true);
}

void UISoldierInfoPanel::OnClickNonSlotCheckBox() {
    // The choice lives only in this field and is not saved to the preferences. The tick is shown
    // by switching its colour between opaque and fully transparent.
    isNonSlot = !isNonSlot;
    checkBox->SetColor(isNonSlot ? CHECK_ON : CHECK_OFF);
}

void UISoldierInfoPanel::OnUpdateSoulstoneSlot(int index, UISoulStoneSlot& slot) {
    const int64_t id = sortedSoulStoneIdList[index];
    slot.SetUI(id, Soldiers().GetSoulStoneCount(id),
               Callback(this, &UISoldierInfoPanel::OnSoulStoneSlotClick), index);
}

void UISoldierInfoPanel::OnSoulStoneSlotClick(UISoulStoneSlot& slot) {
    // A refresh follows because the large slot, the stats and the compose button all describe the
    // chosen stone. Passing false keeps the list where the player scrolled it.
    curSoulStoneId = slot.Id;
    RefreshUI(false);
}

void UISoldierInfoPanel::OnGachaBtnClick() {
    if (IsLocked()) {
        return;
    }
    // Tested before the popup opens, so a soldier with a full set gets the reason at once. The
    // draw itself is left to the popup.
    if (Soldiers().HasAllSoulstone(curSoldierId)) {
        UINoticeManager::ShowDefaultNotice(ALL_STONES_HELD_TEXT);
        return;
    }
    const Ref<UIGachaSoulStoneConfirmPopup> popup = PushPanel<UIGachaSoulStoneConfirmPopup>();
    if (popup) {
        popup->SetUI(curSoldierId);
    }
}

void UISoldierInfoPanel::OnComposeBtnClick() {
    if (IsLocked()) {
        return;
    }
    int64_t resultId = 0;
    int resultCount = 0;
    CanComposeSoulStoneErrorType error{};
    // The ids and the count are filled by the call, and `error` is what the notice explains when
    // it fails. Nothing is refreshed then.
    if (!SoulStones().ComposeSoulStone(curSoldierId, curSoulStoneId, MATERIAL_COUNT, resultId, resultCount,
                                       error)) {
        SoulStones().ShowComposeSoulstoneErrorNotice(error);
        return;
    }
    const SoulStoneInfoData* result = TableManager::SoulStoneInfoTable().GetValue(resultId);
    // A result without a table row gives an empty name, so the success notice still appears.
    const std::string name = result ? Localization::Dev(result->Name) : std::string{};
    UINoticeManager::ShowDefaultNotice(Localization::Dev(COMPOSED_TEXT, CommonUI::Highlighted(name)));
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UISoldierInfoPanel::OnComposeAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    // Nothing is composed yet; `ComposeAllSoulStone` runs only if the player presses the left
    // button of the question.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(COMPOSE_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISoldierInfoPanel::ComposeAllSoulStone)});
}

void UISoldierInfoPanel::ComposeAllSoulStone() {
    // Checked again because the confirm popup stood open in between and the state may have changed
    // since it was asked.
    if (IsLocked()) {
        return;
    }
    const auto* chain = ChainOf(curSoldierId);
    if (!chain || chain->empty()) {
        UINoticeManager::ShowDefaultNotice(NO_STONES_TEXT);
        return;
    }
    std::vector<SummonData> results;
    for (const SoulStoneInfoData* stone : *chain) {
        // Integer division rounds down to whole compositions: if one took 5 stones, 13 would give
        // 13 / 5 * 5 = 10 and leave 3. The count is read inside the loop, so stones added by an
        // earlier step of the chain are included when their turn comes.
        const int material = Soldiers().GetSoulStoneCount(stone->Id) / MATERIAL_COUNT * MATERIAL_COUNT;
        int64_t resultId = 0;
        int resultCount = 0;
        CanComposeSoulStoneErrorType error{};
        // Too few stones give 0 and are passed over quietly, as is a composition that fails; only
        // successes reach the results.
        if (material > 0 &&
            SoulStones().ComposeSoulStone(curSoldierId, stone->Id, material, resultId, resultCount, error)) {
            results.emplace_back(SummonItemType::SOUL_STONE, resultId, Decimal(resultCount), 0);
        }
    }
    if (results.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_COMPOSED_TEXT);
        return;
    }
    // The page is refreshed before the popup covers it, so the new counts are already there when
    // the popup closes.
    RefreshUI(false);
    if (const Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->ComposeSoulstoneSuccessUI(results);
    }
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

bool UISoldierInfoPanel::IsFirstSoldier() const {
    // An empty list counts as being at the start, which also keeps `front` from being called on
    // it.
    return soldierIdList.empty() || soldierIdList.front() == curSoldierId;
}

// The end is reached at the first neighbour the player does not own, not only at the end of the
// list. With soldiers 1, 2, 3 and 4 of which 1, 2 and 4 are owned, soldier 2 counts as the last
// for the arrow.
bool UISoldierInfoPanel::IsLastSoldier() const {
    const int64_t next = NeighbourOf(1);
    return next == 0 || !Soldiers().HasSoldier(next);
}

// Returns 0 when there is no neighbour, or when the current soldier is not in the list. In a list
// of 11, 12, 13 and standing on 11, a step of 1 gives 12 and a step of -1 gives 0.
int64_t UISoldierInfoPanel::NeighbourOf(int by) const {
    const auto at = std::ranges::find(soldierIdList, curSoldierId);
    if (at == soldierIdList.end()) {
        return 0;
    }
    // The arithmetic stays signed, so a step to the left of the front really is -1 and is caught
    // below; an unsigned index would wrap to a huge number.
    const auto index = std::distance(soldierIdList.begin(), at) + by;
    return index < 0 || index >= std::ssize(soldierIdList) ? 0 : soldierIdList[static_cast<size_t>(index)];
}

void UISoldierInfoPanel::OnLeftBtnClick() {
    // The same test that sets the look of the arrow, repeated here so that a press at the end is
    // answered with a notice.
    if (IsFirstSoldier()) {
        UINoticeManager::ShowDefaultNotice(FIRST_SOLDIER_TEXT);
        return;
    }
    MoveTo(NeighbourOf(-1));
}

void UISoldierInfoPanel::OnRightBtnClick() {
    if (IsLastSoldier()) {
        UINoticeManager::ShowDefaultNotice(LAST_SOLDIER_TEXT);
        return;
    }
    MoveTo(NeighbourOf(1));
}

void UISoldierInfoPanel::MoveTo(int64_t soldierId) {
    // Needed mainly for the left arrow, which only tests for the start of the list. With 1 and 3
    // owned, going left from 3 leads to 2 and ends in this notice.
    if (!Soldiers().HasSoldier(soldierId)) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
        return;
    }
    SelectSoldier(soldierId);
    if (curTabType == TabType::SOULSTONE) {
        AfterTabBtnClick(TabType::SOULSTONE);
    }
    RefreshUI(false);
}

// The one place that saves the choice. Falling back to the default in `SetDefaultSoldierId` does
// not write, so the saved id changes only when the player moves to a soldier. It is stored as an
// `int`, so ids must fit in one.
void UISoldierInfoPanel::SelectSoldier(int64_t soldierId) {
    curSoldierId = soldierId;
    Preferences::SetInt(SOLDIER_KEY, static_cast<int>(soldierId));
}

void UISoldierInfoPanel::OnSelectSoldierBtnClick() {
    if (const Ref<UISoldierListPopup> popup = PushPanel<UISoldierListPopup>()) {
        popup->SetUI(Callback(this, &UISoldierInfoPanel::OnSoldierSlotClick));
    }
}

void UISoldierInfoPanel::OnSoldierSlotClick(UISoldierSlot& slot) {
    // The popup can also pass on a soldier the player lacks. Two notices follow, and the current
    // soldier stays selected.
    if (!Soldiers().HasSoldier(slot.CurSoldierId)) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_LIST_TEXT);
        UINoticeManager::ShowDefaultNotice(OPEN_HOW_TEXT);
        return;
    }
    SelectSoldier(slot.CurSoldierId);
    // As the arrows do: the stone shown must be one of this soldier's.
    if (curTabType == TabType::SOULSTONE) {
        AfterTabBtnClick(TabType::SOULSTONE);
    }
    // Resets the list's place, unlike `MoveTo`, which keeps it while the player steps with the
    // arrows.
    RefreshUI(true);
}

void UISoldierInfoPanel::OnTotalStatInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetTotalSoldierStatInfo();
    }
}

void UISoldierInfoPanel::OnGachaSoulStoneInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        // The chances are shown for the current soldier, so the popup must be filled after the
        // selection is made.
        popup->SetSoulStoneGachaChanceUI(curSoldierId);
    }
}

namespace SoldierScreens {

bool HasSoldierInfoPanel() {
    return true;
}

void ShowSoldierInfoPanel() {
    if (const Ref<UISoldierInfoPanel> panel = PushPanel<UISoldierInfoPanel>()) {
        // A pushed panel has no soldier until this call, and `Redraw` returns early while the id
        // is 0, so pushing it without `SetUI` would leave it unfilled.
        panel->SetUI();
    }
}

}  // namespace SoldierScreens

}  // namespace ember
