/*
 * Runs the rune window: lists the runes of the chosen tab, shows the worn ones, and starts
 * summons, bulk composing and automatic equipping. RefreshUI reads the player's runes again and
 * redraws both lists and the summon button. isComposeMode switches between the default page and
 * the composition page, which keeps its own lists. Bulk composing is a routine that repeats
 * ComposeRunes grade by grade, saves once, waits briefly and shows what was gained. Automatic
 * equipping ranks the runes of each kind by power and fills that kind's places in turn.
 */
#include "screens/runes/UIRuneInfoPanel.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneInfoPanelComposePage.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/summon/GachaKinds.h"
#include "screens/summon/RuneStorage.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr TextId SUMMON_CONFIRM_TEXT{12766};
constexpr TextId SUMMON_BUTTON_TEXT{10808};
constexpr TextId COMPOSE_ALL_TEXT{10023};
constexpr TextId COMPOSE_ALL_WARNING_TEXT{9872};
constexpr TextId NOTHING_TO_COMPOSE_TEXT{10352};
constexpr TextId COMPOSED_TITLE_TEXT{10006};
constexpr TextId COMPOSED_DESC_TEXT{10801};
constexpr TextId UPGRADE_ALL_LEVEL_TEXT{10029};
constexpr TextId AUTO_EQUIPPED_TEXT{11373};
constexpr TextId UP_TO_FIVE_STAR_TEXT{10478};
constexpr TextId UP_TO_SIX_STAR_TEXT{10796};
constexpr TextId DECLINE_TEXT{10803};

/// What the empty list says, for each tab's kind.
const std::map<RuneType, TextId> NO_RUNES_TEXTS = {
    {RuneType::NONE, TextId{934042}},
    {RuneType::EAR_RING, TextId{934043}},
    {RuneType::RING, TextId{934044}},
    {RuneType::NECKLACE, TextId{934045}},
};

constexpr int FIVE_STAR = 5;
constexpr int SIX_STAR = 6;
constexpr float COMPOSE_WAIT_SECONDS = 0.2f;
/// Most of the compose-all filter's choices keep only runes below an upgrade.
constexpr int FILTER_UPGRADE_LIMITS[] = {0, 1, 10, 20, 30};

/// The order in which the worn runes are browsed.
constexpr RuneEquipType BROWSE_ORDER[] = {
    RuneEquipType::EAR_RING_1, RuneEquipType::NECKLACE, RuneEquipType::EAR_RING_2, RuneEquipType::RING_1,
    RuneEquipType::RING_2,     RuneEquipType::RING_3,   RuneEquipType::RING_4};
constexpr RuneType EQUIPPED_KINDS[] = {RuneType::EAR_RING, RuneType::RING, RuneType::NECKLACE};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// Copies the records so that the window's list holds no pointers into the player's data while
// runes are composed. In return a copy can go stale: its upgrade and new mark stay as they were
// until the next RefreshListView. The pointers must not be null.
std::vector<UserRuneInfo> Copies(const std::vector<UserRuneInfo*>& runes) {
    std::vector<UserRuneInfo> copies;
    for (const UserRuneInfo* rune : runes) {
        copies.push_back(*rune);
    }
    return copies;
}

const RuneInfoData* RowOf(int64_t runeId) {
    return TableManager::RuneInfoTable().GetValue(runeId);
}

// Tells whether bulk composing may spend a rune. Choice 0 and an index outside the table let every
// rune through; the others need an upgrade strictly below their limit. Choice 2 has the limit 10,
// so a rune at upgrade 9 passes and one at 10 does not.
bool PassesComposeFilter(const UserRuneInfo& rune, int filter) {
    if (filter <= 0 || filter >= static_cast<int>(std::size(FILTER_UPGRADE_LIMITS))) {
        return true;
    }
    return rune.Upgrade < FILTER_UPGRADE_LIMITS[filter];
}

}  // namespace

REGISTER_COMPONENT(UIRuneInfoPanel);

void UIRuneInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ComposePage", ComposePage);
    b("DefaultPage", DefaultPage);
    b("EquippedSlotList", EquippedSlotList);
    b("RuneListView", RuneListView);
    b("EmptyRuneListText", EmptyRuneListText);
    b("TabBtnList", TabBtnList);
    b("ComposeBtn", ComposeBtn);
    b("CollectionBtn", CollectionBtn);
    b("ComposeAllBtn", ComposeAllBtn);
    b("UpgradeAllBtn", UpgradeAllBtn);
    b("_gachaSummonBtn", _gachaSummonBtn);
    b("autoEquipBtn", autoEquipBtn);
    b("checkBox", checkBox);
    b.Handler("OnTabBtnClick", &UIRuneInfoPanel::OnTabBtnClick);
    b.Handler("OnComposeBtnClick", &UIRuneInfoPanel::OnComposeBtnClick);
    b.Handler("OnComposeAllBtnClick", &UIRuneInfoPanel::OnComposeAllBtnClick);
    b.Handler("OnBulkUpgradeBtnClick", &UIRuneInfoPanel::OnBulkUpgradeBtnClick);
    b.Handler("OnRuneCollectionBtnClick", &UIRuneInfoPanel::OnRuneCollectionBtnClick);
    b.Handler("OnClickAutoEquip", &UIRuneInfoPanel::OnClickAutoEquip);
    b.Handler("OnClickNonSlotCheckBox", &UIRuneInfoPanel::OnClickNonSlotCheckBox);
}

// The list gets its two callbacks here, before RefreshListView uses it. The check mark is drawn to
// match isNonSlot, which OnOpen does not reset, so the choice lasts as long as this window object.
void UIRuneInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    RuneListView->Init<UIRuneSlot>(this, &UIRuneInfoPanel::OnUpdateItem, &UIRuneInfoPanel::OnGetItemCount);
    SetOnlyEmptySlotCheck(isNonSlot);
}

// Each opening starts on the ear ring tab and the default page, whichever tab or page was left
// last time.
void UIRuneInfoPanel::OnOpen() {
    ShowTopBar();
    AfterTabBtnClick(RuneType::EAR_RING);
    SetComposeMode(false);
}

void UIRuneInfoPanel::OnMaximize() {
    ShowTopBar();
}

// Leaving clears the new marks of all runes, as minimizing and entering compose mode also do.
// Tapping a rune in the list clears just its own.
void UIRuneInfoPanel::OnClose() {
    HideTopBar();
    Player().RuneEquipment().ShowOffRuneReddotAll();
}

void UIRuneInfoPanel::OnMinimize() {
    HideTopBar();
    Player().RuneEquipment().ShowOffRuneReddotAll();
}

void UIRuneInfoPanel::ShowTopBar() {
    // The title, and the gold and blue gems that upgrades and summons spend.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::RUNE_INFO_PANEL);
    }
}

void UIRuneInfoPanel::HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// In compose mode the button goes back to the default page and leaves the window open. The lists
// are read again because composing may have spent runes they still show.
void UIRuneInfoPanel::OnBackBtnClick() {
    if (isComposeMode) {
        SetComposeMode(false);
        RefreshUI(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// The lists

void UIRuneInfoPanel::OnTabBtnClick(int index) {
    // The index is taken as the numeric value of RuneType, so the tabs must be numbered as the
    // enum is. A value missing from NO_RUNES_TEXTS would make the lookup in RefreshListView throw.
    AfterTabBtnClick(static_cast<RuneType>(index));
}

void UIRuneInfoPanel::AfterTabBtnClick(RuneType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
    RefreshUI(true);
}

// Pass true when the list's content is a different one, as after a change of tab, and false to
// keep the player's place in the same list.
void UIRuneInfoPanel::RefreshUI(bool reset) {
    RefreshEquippedRunes();
    RefreshListView(reset);
    SetGachaUI();
}

// The composition page is updated through its own Redraw, not Show, because Show would go back to
// the first tab and drop the chosen runes.
void UIRuneInfoPanel::Redraw() {
    RefreshUI(false);
    if (isComposeMode) {
        ComposePage->Redraw();
    } else {
        ShowUpgradeAllLock();
    }
}

void UIRuneInfoPanel::RefreshListView(bool reset) {
    sortedRuneList = Copies(Player().RuneEquipment().GetUserRuneList(curTabType));
    RuneListView->Refresh(reset);
    EmptyRuneListText->GetNode().SetActive(sortedRuneList.empty());
    EmptyRuneListText->SetText(Localization::Dev(NO_RUNES_TEXTS.at(curTabType)));
}

// Fills one slot of the scrolling list. The index is handed to the slot so that OnRuneSlotClick
// can open the popup at the same place in sortedRuneList.
void UIRuneInfoPanel::OnUpdateItem(int index, UIRuneSlot& slot) {
    const UserRuneInfo& rune = sortedRuneList[index];
    slot.SetUI(rune.DBKey, rune.RuneId, rune.Upgrade, Callback(this, &UIRuneInfoPanel::OnRuneSlotClick),
               nullptr, index);
    slot.ShowReddot(rune.IsNew);
}

// Slot i stands for the place whose RuneEquipType value is i. A place is drawn empty both when the
// map has no entry for it and when its key leads to no rune.
void UIRuneInfoPanel::RefreshEquippedRunes() {
    const OrderedMap<RuneEquipType, int64_t> equipped = Player().RuneEquipment().GetEquippedRuneMap();
    for (size_t i = 0; i < EquippedSlotList.size(); ++i) {
        const auto type = static_cast<RuneEquipType>(i);
        const int64_t* dbKey = equipped.Find(type);
        const UserRuneInfo* rune = dbKey ? Player().Runes().GetUserRuneInfo(*dbKey) : nullptr;
        if (rune) {
            EquippedSlotList[i]->SetUI(rune->DBKey, rune->RuneId, rune->Upgrade,
                                       Callback(this, &UIRuneInfoPanel::OnEquippedRuneSlotClick), nullptr, 0);
        } else {
            EquippedSlotList[i]->SetDefaultUI(type, nullptr);
        }
    }
}

// The popup receives the whole tab list for browsing. The rune is looked up by key for the red dot
// because sortedRuneList holds copies, and a mark cleared on a copy would not reach the player's
// record.
void UIRuneInfoPanel::OnRuneSlotClick(UIRuneSlot& slot) {
    OpenRuneInfoPopup(slot.DBKey, slot.Index, sortedRuneList, nullptr);
    Player().RuneEquipment().ShowOffRuneReddot(Player().Runes().GetUserRuneInfo(slot.DBKey));
}

// Builds the browsing list from the worn slots in BROWSE_ORDER, skipping those with key 0. The
// index is the list's length just before the tapped rune is added: with the first ear ring, the
// necklace and the first ring worn, tapping that ring gives index 2.
void UIRuneInfoPanel::OnEquippedRuneSlotClick(UIRuneSlot& slot) {
    std::vector<UserRuneInfo> list;
    int index = -1;
    for (const RuneEquipType type : BROWSE_ORDER) {
        const UIRuneSlot& worn = *EquippedSlotList.at(static_cast<size_t>(type));
        if (worn.DBKey == 0) {
            continue;
        }
        if (worn.DBKey == slot.DBKey) {
            index = static_cast<int>(list.size());
        }
        list.emplace_back(worn.Id, worn.DBKey);
    }
    // A tapped rune that was not met among the places is still opened, as a list of one.
    if (index < 0) {
        list = {UserRuneInfo(slot.Id, slot.DBKey)};
        index = 0;
    }
    OpenRuneInfoPopup(slot.DBKey, index, std::move(list), nullptr);
}

// The pages

void UIRuneInfoPanel::OnComposeBtnClick() {
    SetComposeMode(true);
}

// Changes the pages and their buttons together. Entering compose mode returns early, since the
// upgrade lock and hiding the composition page belong to the way back.
void UIRuneInfoPanel::SetComposeMode(bool active) {
    isComposeMode = active;
    DefaultPage->SetActive(!active);
    // The upgrade of all comes with a screen of its own; until then it stays hidden.
    ComposeBtn->SetActive(!active);
    CollectionBtn->SetActive(!active);
    _gachaSummonBtn->GetNode().SetActive(!active);
    ComposeAllBtn->GetNode().SetActive(!active);
    UpgradeAllBtn->GetNode().SetActive(!active && HasBulkRuneUpgrade());
    if (active) {
        ComposePage->Show();
        Player().RuneEquipment().ShowOffRuneReddotAll();
        return;
    }
    ShowUpgradeAllLock();
    ComposePage->Hide();
}

void UIRuneInfoPanel::ShowUpgradeAllLock() {
    UpgradeAllBtn->DoClick(Player().Character().GetUserLevel() >= GameVariables::OpenUpgradeAllRuneLevel);
}

// A press below the required level is answered with a notice naming that level. The threshold is
// the one ShowUpgradeAllLock uses, so the two tests have to change together.
void UIRuneInfoPanel::OnBulkUpgradeBtnClick() {
    if (Player().Character().GetUserLevel() < GameVariables::OpenUpgradeAllRuneLevel) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(UPGRADE_ALL_LEVEL_TEXT, GameVariables::OpenUpgradeAllRuneLevel));
        return;
    }
    OpenBulkRuneUpgrade(nullptr);
}

void UIRuneInfoPanel::OnRuneCollectionBtnClick() {
    OpenRuneCollection(nullptr);
}

// The summon

void UIRuneInfoPanel::SetGachaUI() {
    // Worked out at every refresh, because the price shown depends on the tickets held at that
    // moment.
    const StoreSummonGachaData& summon = CommonGame::SummonGachaDataDic().At(SummonType::RUNE);
    CommonUI::SetUIGachaSummonButton(*_gachaSummonBtn, summon, CommonUI::GetHeldTicketCostIndex(summon),
                                     Callback(this, &UIRuneInfoPanel::OnSummon));
}

// Refuses in order: an unknown cost item without a word, then a full storage, then too little to
// pay. Only after these does it ask the player to confirm.
void UIRuneInfoPanel::OnSummon(int costId, int costValue, int summonAmount) {
    const ItemInfoData* cost = TableManager::ItemInfoTable().GetValue(costId);
    if (!cost) {
        return;
    }
    // The store refuses a full storage too; composing is what makes room.
    if (IsRuneStorageFull()) {
        TellRuneStorageFull(Callback(this, &UIRuneInfoPanel::OnComposeAllBtnClick));
        return;
    }
    // Asking for a price that cannot be paid would only lead to the same refusal.
    if (!Player().Items().CheckItemEnough(costId, costValue)) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(SUMMON_CONFIRM_TEXT, summonAmount), cost->ResName, costValue,
        Callback(this, [this, costId, costValue, summonAmount] {
            // The amount is tested again because it may have changed while the question stood
            // open.
            if (!Player().Items().CheckItemEnough(costId, costValue)) {
                CommonUI::ShowLackOfResourceNotice(costId);
                return;
            }
            OnSummonProcess(costId, costValue, summonAmount);
        }));
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

// Draws at the confirmed price and shows the result. An empty optional is told to the player as a
// lack of the cost item.
void UIRuneInfoPanel::OnSummonProcess(int costId, int costValue, int summonAmount) {
    const GachaKind& kind = *GachaKindOf(SummonType::RUNE);
    // The price is the one the player confirmed, not one picked again from what is held now.
    const std::optional<GachaBatch> batch = Player().GachaDraws().GachaAtPrice(
        SummonType::RUNE, summonAmount, kind.pageSource, costId, costValue);
    if (!batch) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }
    // Comes before the test for empty results, so a batch that yielded none is still reported.
    ReportGachaProgress(kind, *batch);
    if (batch->results.empty()) {
        return;
    }
    // Battle power is updated when the result popup closes, not while the new runes are being
    // shown.
    const auto onClose = Callback(this, [] { Player().TotalStats().UpdateUserBattlePower(true); });
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = onClose})) {
        popup->SetUI(SummonType::RUNE, batch->costId, batch->results);
    }
}

// Composing all

void UIRuneInfoPanel::OnComposeAllBtnClick() {
    const std::string message = Localization::Dev(COMPOSE_ALL_TEXT) + "\n" +
                                CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                                           Localization::Dev(COMPOSE_ALL_WARNING_TEXT));
    // The two composing answers differ only in the grade they pass on. Both use the one slot
    // autoComposeRoutine, so a new answer restarts it and does not run beside an earlier one.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateRuneComposeAllConfirmPopup(
        message, BtnType::THREE_BTN,
        {.onOkClick =
             Callback(this, [this] { RestartRoutine(autoComposeRoutine, AutoComposeRoutine(SIX_STAR)); }),
         .onLeftClick =
             Callback(this, [this] { RestartRoutine(autoComposeRoutine, AutoComposeRoutine(FIVE_STAR)); })});
    // Three answers have no labels of their own: up to grade 5, up to grade 6, and no.
    const TextId labels[] = {UP_TO_FIVE_STAR_TEXT, UP_TO_SIX_STAR_TEXT, DECLINE_TEXT};
    for (size_t i = 0; popup && i < std::size(labels); ++i) {
        popup->SetBtnLabel(static_cast<int>(i), labels[i]);
    }
}

// Composes from grade 1 upward and stops below targetGrade: 5 composes grades 1 to 4, and 6
// composes grades 1 to 5. The gain is found by comparing the keys held before and after, so a rune
// made at a low grade and spent at a higher one is not shown.
Routine UIRuneInfoPanel::AutoComposeRoutine(int targetGrade) {
    // Has to be filled before the first composition; taken later, it would count new runes as
    // already held.
    std::vector<int64_t> heldBefore;
    for (const UserRuneInfo* rune : Player().RuneEquipment().GetUserRuneList(RuneType::NONE)) {
        if (rune->DBKey != 0) {
            heldBefore.push_back(rune->DBKey);
        }
    }

    std::vector<SummonData> results;
    int composed = 0;
    for (int grade = 1; grade < targetGrade; ++grade) {
        // Each pass reads the candidates anew, so runes made at a lower grade can feed a higher
        // one. It ends when too few are left or nothing was made.
        while (ComposeRunes(grade, results, false)) {
            ++composed;
        }
    }
    if (composed == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        co_return;
    }

    {
        // The lock lasts to the end of this block, covering the save and the wait, and is gone
        // before the results appear. This single save stands for all the compositions above, which
        // ran with needSave false.
        const InputLock lock;
        SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::RUNE});
        co_await WaitSecondsRealtime(COMPOSE_WAIT_SECONDS);
    }

    // New runes are grouped by RuneId: three new runes with the same id become one entry with a
    // count of 3.
    OrderedMap<int64_t, int> madeById;
    for (const UserRuneInfo* rune : Player().RuneEquipment().GetUserRuneList(RuneType::NONE)) {
        if (std::ranges::find(heldBefore, rune->DBKey) == heldBefore.end()) {
            madeById.Set(rune->RuneId, madeById.ValueOr(rune->RuneId) + 1);
        }
    }
    std::vector<SummonData> made;
    for (const auto& [runeId, count] : madeById) {
        made.emplace_back(SummonItemType::RUNE, runeId, count, 0);
    }
    // Highest grade first. Equal grades keep their order from madeById, and a rune without a table
    // row counts as grade 0 and goes last.
    std::ranges::stable_sort(made, [](const SummonData& a, const SummonData& b) {
        const RuneInfoData* rowA = RowOf(a.Id);
        const RuneInfoData* rowB = RowOf(b.Id);
        return (rowA ? rowA->Grade : 0) > (rowB ? rowB->Grade : 0);
    });
    ShowRuneResultGrid(std::move(made), Localization::Dev(COMPOSED_TITLE_TEXT),
                       Localization::Dev(COMPOSED_DESC_TEXT));
    autoComposeRoutine.Clear();
    // The window's copies still contain the spent runes until this refresh.
    RefreshUI(false);
}

// Does one round for one grade. True means something was made and the caller should try again with
// what is left. New results are added behind those already in resultDataList.
bool UIRuneInfoPanel::ComposeRunes(int grade, std::vector<SummonData>& resultDataList, bool needSave) {
    const int filter = CommonGame::GetSaveRuneComposeAllFilterIndex(GameVariables::RuneComposeAllFilterKey);
    RuneDrawRules::RuneList candidates;
    for (const UserRuneInfo& rune : Player().RuneDraws().MakeSortedRuneListForCompose(grade)) {
        if (PassesComposeFilter(rune, filter)) {
            candidates.push_back(rune);
        }
    }
    // Counted after the filter, so runes the player chose to keep do not help to reach the needed
    // number.
    if (static_cast<int>(candidates.size()) < GameVariables::RuneForComposeCount) {
        return false;
    }

    const std::optional<std::vector<SummonData>> results =
        Player().RuneDraws().ComposeRuneAll(grade, candidates, needSave);
    // Nothing composed leaves the same candidates, so the caller's loop would never end.
    if (!results || results->empty()) {
        return false;
    }
    resultDataList.insert(resultDataList.end(), results->begin(), results->end());
    return true;
}

// Wearing the strongest

void UIRuneInfoPanel::OnClickAutoEquip() {
    AutoEquip();
}

// For each kind, takes the runes from the list on screen if it has some, and otherwise from the
// player's data. With rings on the ring tab, the rings come from sortedRuneList while ear rings
// and necklaces are fetched.
void UIRuneInfoPanel::AutoEquip() {
    for (const RuneType kind : EQUIPPED_KINDS) {
        std::vector<UserRuneInfo> group;
        for (const UserRuneInfo& rune : sortedRuneList) {
            const RuneInfoData* row = RowOf(rune.RuneId);
            if (row && row->RuneType == kind) {
                group.push_back(rune);
            }
        }
        if (group.empty()) {
            group = Copies(Player().RuneEquipment().GetUserRuneList(kind));
        }
        AutoEquip(kind, group);
    }

    UINoticeManager::ShowDefaultNotice(AUTO_EQUIPPED_TEXT);
    // Updated here once, after all three kinds have been placed.
    Player().TotalStats().UpdateUserBattlePower(true);
    RefreshListView(true);
    RefreshEquippedRunes();
}

// Fills the places of one kind with the strongest runes. With isNonSlot set, places that already
// hold a rune are left alone; otherwise they are emptied and filled again. The runes may come in
// any order, because they are ranked here.
void UIRuneInfoPanel::AutoEquip(RuneType runeType, const std::vector<UserRuneInfo>& runeList) {
    RuneEquipmentRules& equipment = Player().RuneEquipment();
    RuneRules& runes = Player().Runes();
    const std::span<const RuneEquipType> places = RuneEquipmentRules::GetAvailableRuneEquipType(runeType);
    // A copy from before the changes: the loops below ask which places were filled at the start,
    // not which have been filled since.
    const OrderedMap<RuneEquipType, int64_t> wornBefore = equipment.GetEquippedRuneMap();

    std::vector<std::pair<double, UserRuneInfo>> ranked;
    for (const UserRuneInfo& rune : runeList) {
        if (rune.DBKey != 0) {
            ranked.emplace_back(runes.GetRunePower(rune.DBKey, rune.Upgrade), rune);
        }
    }
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });

    // Taking the worn runes off puts them back into the choice, because the search below skips a
    // rune that is equipped.
    if (!isNonSlot) {
        for (const RuneEquipType place : places) {
            if (const int64_t* worn = wornBefore.Find(place)) {
                equipment.UnEquipRune(*worn);
            }
        }
    }

    // Limits the search to the strongest runes: of 350 ranked, the first 200 are looked at. An
    // empty ranking gives 1, and the loop's second condition then stops it at once.
    const size_t looked = std::max<size_t>(1, std::min<size_t>(ranked.size(), MAX_AUTO_EQUIP_CNT));
    for (const RuneEquipType place : places) {
        if (isNonSlot && wornBefore.Find(place)) {
            continue;
        }
        // Starts at the lowest double so that the first rune that may be worn is accepted, even
        // with a power of 0.
        double bestPower = std::numeric_limits<double>::lowest();
        int bestGrade = 0;
        int64_t best = 0;
        for (size_t i = 0; i < looked && i < ranked.size(); ++i) {
            const UserRuneInfo& rune = ranked[i].second;
            const RuneInfoData* row = RowOf(rune.RuneId);
            // A rune placed in an earlier turn of the outer loop is equipped by now, so it cannot
            // be picked for a second place.
            if (equipment.IsEquippedRune(rune.DBKey) || !row) {
                continue;
            }
            const double power = ranked[i].first;
            // Powers only fall along the ranking, so the first weaker rune ends the search. Equal
            // power goes to the higher grade: with 50 at grade 3, 50 at grade 4 and 40 at grade 6,
            // the second is taken and the third ends the loop. If the grades are equal too, the
            // later rune wins.
            if (bestPower > power) {
                break;
            }
            if (power == bestPower && row->Grade < bestGrade) {
                continue;
            }
            bestPower = power;
            bestGrade = row->Grade;
            best = rune.DBKey;
        }
        equipment.EquipRune(best);
    }
}

void UIRuneInfoPanel::OnClickNonSlotCheckBox() {
    isNonSlot = !isNonSlot;
    SetOnlyEmptySlotCheck(isNonSlot);
}

// The mark is hidden by a fully transparent colour, so its node stays active.
void UIRuneInfoPanel::SetOnlyEmptySlotCheck(bool active) {
    checkBox->SetColor(active ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0));
}

// The question needs the window, because its answers start a routine on that panel; if the window
// was not opened, nothing is asked.
void OfferRuneComposeAll() {
    if (Ref<UIRuneInfoPanel> panel = PushPanel<UIRuneInfoPanel>()) {
        panel->OnComposeAllBtnClick();
    }
}

}  // namespace ember
