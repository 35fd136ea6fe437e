/*
 * Runs the skill stone screen: the filtered list of held stones, two ways to summon more,
 * socketing, composing in bulk, and a store popup. RefreshUI rebuilds sortedStoneDBKeyList and
 * then draws the summon buttons and the rows, and both summons and bulk composing come back to it.
 * The default and compose pages take turns, and the back button leaves the compose page before it
 * leaves the panel. A summon passes the access and storage checks, a cost confirmation and the
 * draw before ShowSummoned shows the results. Bulk composing is a coroutine held in
 * autoComposeRoutine.
 */
#include "screens/skill_stones/UISkillStonePanel.h"

#include <algorithm>
#include <set>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/options/SavedOptions.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/skill_stones/SkillStoneFilters.h"
#include "screens/skill_stones/SkillStoneResults.h"
#include "screens/skill_stones/UISkillStoneCollectionPanel.h"
#include "screens/skill_stones/UISkillStoneInfoPopup.h"
#include "screens/skill_stones/UISkillStoneOptionPopup.h"
#include "screens/skill_stones/UISkillStonePanelComposePage.h"
#include "screens/skill_stones/UISkillStonePresetPopup.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/skills/UISkillListPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr TextId STORAGE_FULL_TEXT{9644};
constexpr TextId TICKET_SUMMON_QUESTION_TEXT{12452};
constexpr TextId TOPAZ_SUMMON_QUESTION_TEXT{10048};
constexpr TextId BUY_LABEL_TEXT{10808};
constexpr TextId SUMMON_LABEL_TEXT{9901};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId NOT_A_STONE_TEXT{10799};
constexpr TextId UNEQUIPPED_TEXT{10706};
constexpr TextId EQUIPPED_TEXT{9617};
constexpr TextId COMPOSE_ALL_TEXT{10499};
constexpr TextId COMPOSE_ALL_WARNING_TEXT{10088};
constexpr TextId UP_TO_FIVE_TEXT{10478};
constexpr TextId UP_TO_SIX_TEXT{10796};
constexpr TextId NOT_ON_SALE_TEXT{9721};
constexpr const char* MISSING_STONE_ERROR = "유저 스킬석 데이터가 null 일 수가 없음";
constexpr const char* STALE_LIST_WARNING = "list refresh 가 필요합니다";

// The number of draws in a topaz summon. The button and the question show SummonSkillStoneCost11
// for it, so the count and that price have to change together.
constexpr int TOPAZ_SUMMON_COUNT = 11;
/// Without tickets the table's button offers the larger summon, as the topaz button beside it already offers
/// the 11-stone one.
constexpr int WITHOUT_TICKETS_SUMMON_COUNT = 35;
// Target grades for AutoComposeRoutine. Composing stops one grade below the target, so the target
// grade itself is not used as material.
constexpr int FIVE_STAR = 5;
constexpr int SIX_STAR = 6;
constexpr int OPTION_INDEX = GameVariables::SkillStonePanelOptionIndex;

/// The currencies that the store takes.
const std::vector<int64_t> STORE_CURRENCIES{GameVariables::TopazId, GameVariables::BlueGemItemId,
                                            GameVariables::GemItemId};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// Asks for the notice as well, so a caller only has to return when this is true.
bool IsLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, /*showNotice=*/true);
}

const SkillStoneInfoData* RowOf(int64_t stoneId) {
    return TableManager::SkillStoneInfoTable().GetValue(stoneId);
}

// Finds the place of the first cost with the larger amount: with amounts of 10 and 35 in the table
// it gives 1. A table without that amount gives the shared fallback index, so the button still has
// a cost to offer.
int LargerSummonIndex(const StoreSummonGachaData& summon) {
    const auto larger =
        std::ranges::find(summon.costs, WITHOUT_TICKETS_SUMMON_COUNT, &SummonCost::summonAmount);
    if (larger == summon.costs.end()) {
        return CommonUI::WITHOUT_TICKETS_COST_INDEX;
    }
    return static_cast<int>(larger - summon.costs.begin());
}

}  // namespace

REGISTER_COMPONENT(UISkillStonePanel);

void UISkillStonePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DefaultPage", DefaultPage);
    b("ComposePage", ComposePage);
    b("SlotListView", SlotListView);
    b("EmptySkillStoneTextObj", EmptySkillStoneTextObj);
    b("SkillStoneOptionBtn", SkillStoneOptionBtn);
    b("GachaCostImage", GachaCostImage);
    b("GachaCostText", GachaCostText);
    b("GachaBtn", GachaBtn);
    b("GachaSummonBtn", GachaSummonBtn);
    b("TabBtnList", TabBtnList);
    b.Handler("OnTabBtnClick", &UISkillStonePanel::OnTabBtnClick);
    b.Handler("OnGachaBtnClick", &UISkillStonePanel::OnGachaBtnClick);
    b.Handler("OnGachaChanceInfoBtnClick", &UISkillStonePanel::OnGachaChanceInfoBtnClick);
    b.Handler("OnOptionBtnClick", &UISkillStonePanel::OnOptionBtnClick);
    b.Handler("OnComposeBtnClick", &UISkillStonePanel::OnComposeBtnClick);
    b.Handler("OnSkillStoneComposeAllBtnClick", &UISkillStonePanel::OnSkillStoneComposeAllBtnClick);
    b.Handler("OnShopBtnClick", &UISkillStonePanel::OnShopBtnClick);
    b.Handler("OnCollectionBtnClick", &UISkillStonePanel::OnCollectionBtnClick);
    b.Handler("OnSkillPresetBtnClick", &UISkillStonePanel::OnSkillPresetBtnClick);
}

void UISkillStonePanel::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UISkillStoneSlot>(this, &UISkillStonePanel::OnUpdateItem,
                                         &UISkillStonePanel::OnGetItemCount);
}

// Opening and closing

void UISkillStonePanel::OnOpen() {
    // Opening takes the same path as coming back to the front, so the top bar is set in one place.
    OnMaximize();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SKILL_STONE), false);
    DefaultPage->SetActive(true);
    ComposePage->GetNode().SetActive(false);
    // Starts on NONE, which SortStones takes as no limit on the type. This also does the first
    // RefreshUI.
    AfterTabBtnClick(SkillStoneType::NONE);
}

void UISkillStonePanel::OnMaximize() {
    // The top bar may not exist, so the pointer is tested here and in OnMinimize.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SKILL_STONE_PANEL);
    }
}

void UISkillStonePanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UISkillStonePanel::OnClose() {
    OnMinimize();
}

void UISkillStonePanel::OnBackBtnClick() {
    // On the compose page this only swaps the pages back and returns, so the panel stays open. The
    // refresh brings in changes made to the stones while the list was hidden.
    if (ComposePage->GetNode().ActiveSelf()) {
        DefaultPage->SetActive(true);
        ComposePage->GetNode().SetActive(false);
        RefreshUI(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// The list

void UISkillStonePanel::OnTabBtnClick(int index) {
    // The index is cast straight to the enum, so the tab buttons have to send the numeric values
    // of SkillStoneType.
    AfterTabBtnClick(static_cast<SkillStoneType>(index));
}

void UISkillStonePanel::AfterTabBtnClick(SkillStoneType type) {
    // Set before RefreshUI, because SortStones reads it to choose the stones.
    CurStoneType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
    RefreshUI(true);
}

void UISkillStonePanel::Redraw() {
    RefreshUI(false);
    // The compose page is redrawn only while it is shown. The list behind it is refreshed in both
    // cases.
    if (ComposePage->GetNode().ActiveSelf()) {
        ComposePage->Redraw();
    }
}

void UISkillStonePanel::RefreshUI(bool reset) {
    // Sorting comes first, since the empty text and the row count are both read from the list it
    // builds.
    SortStones();
    ShowSummons();
    EmptySkillStoneTextObj->SetActive(sortedStoneDBKeyList.empty());
    SlotListView->Refresh(reset);
}

// Rebuilds the list of keys from the held stones that pass the saved filter and the open tab.
// Stones of the same kind each keep their own row here, and socketed ones stay in the list.
void UISkillStonePanel::SortStones() {
    const SkillStoneFilter filter(OPTION_INDEX);
    struct Entry {
        const SkillStoneInfoData* row;
        int64_t dbKey;
    };
    std::vector<Entry> entries;
    for (const UserSkillStoneData& stone : Player().SkillStones().GetSkillStoneDataList()) {
        // A key of 0 counts as no stone when a row is tapped, so such an entry is logged and gets
        // no row.
        if (stone.DBKey == 0) {
            DebugWrapper::LogError(MISSING_STONE_ERROR);
            continue;
        }
        const SkillStoneInfoData* row = RowOf(stone.StoneId);
        // The row is tested first because the filter and the type check both dereference it.
        if (!row || !filter.Lets(*row) ||
            (CurStoneType != SkillStoneType::NONE && row->StoneType != CurStoneType)) {
            continue;
        }
        entries.push_back({row, stone.DBKey});
    }
    // Orders by grade descending, then id descending, then key ascending. Of three grade 5 stones
    // with id 10 key 3, id 12 key 8 and id 12 key 4, the keys come out as 4, 8, 3. The last step
    // gives stones of one kind a fixed order between refreshes.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.row->Grade != b.row->Grade) {
            return a.row->Grade > b.row->Grade;
        }
        if (a.row->Id != b.row->Id) {
            return a.row->Id > b.row->Id;
        }
        return a.dbKey < b.dbKey;
    });
    sortedStoneDBKeyList.clear();
    for (const Entry& entry : entries) {
        sortedStoneDBKeyList.push_back(entry.dbKey);
    }
}

// Draws the topaz summon first and the table's summon after it. A missing topaz row ends the
// method before either, while missing summon data leaves only the table's button as it was.
void UISkillStonePanel::ShowSummons() {
    const ItemInfoData* topaz = TableManager::ItemInfoTable().GetValue(GameVariables::TopazId);
    if (!topaz) {
        return;
    }
    ResourceManager::SetSprite(GachaCostImage, ResourceType::ATLAS_PUBLIC, topaz->ResName);
    CommonUI::SetCostText(GachaCostText, GameVariables::SummonSkillStoneCost11);
    SkillStoneOptionBtn->DoClick(CommonGame::IsSkillStoneOptionSelected(OPTION_INDEX));
    // This sets the button's state for the topaz held now. DrawWithTopaz tests the cost again, as
    // the amount may have changed by the time the player confirms.
    GachaBtn->DoClick(
        Player().Items().CheckItemEnough(GameVariables::TopazId, GameVariables::SummonSkillStoneCost11));

    const StoreSummonGachaData* summon = CommonGame::SummonGachaDataDic().Find(SummonType::SKILL_STONE);
    if (!summon || summon->costs.empty()) {
        return;
    }
    // The second argument is the index to use when no ticket decides the cost. The chosen cost
    // goes to the button together with OnSummon, which receives the cost's id, price and amount.
    const int costIndex = CommonUI::GetHeldTicketCostIndex(*summon, LargerSummonIndex(*summon));
    CommonUI::SetUIGachaSummonButton(*GachaSummonBtn, *summon, costIndex,
                                     Callback(this, &UISkillStonePanel::OnSummon));
}

void UISkillStonePanel::OnUpdateItem(int index, UISkillStoneSlot& slot) {
    // The list holds keys from the last sort, so a stone used up since then is not found. The row
    // is then left alone and a warning asks for a refresh.
    const UserSkillStoneData* stone = Player().SkillStones().GetSkillStoneData(sortedStoneDBKeyList[index]);
    if (!stone) {
        DebugWrapper::LogWarning(STALE_LIST_WARNING);
        return;
    }
    slot.SetUI(stone->StoneId, stone->DBKey, Callback(this, &UISkillStonePanel::OnSkillStoneSlotClick),
               nullptr);
}

// Summoning

bool UISkillStonePanel::IsUsable() const {
    ContentRules& contents = Player().Contents();
    // The second check runs only when the first finds the panel unlocked, and both have to pass.
    return !contents.IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, true) &&
           contents.CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, true);
}

bool UISkillStonePanel::IsStorageFull() const {
    // Full means a count at or above MaxSkillStoneCount. The size of the coming summon plays no
    // part, and the notice is shown here so that callers only have to return.
    if (Player().SkillStones().GetUserSkillStoneCount() < GameVariables::MaxSkillStoneCount) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(STORAGE_FULL_TEXT);
    return true;
}

// Asks before it spends: the access and storage checks come first, then the popup with the price,
// and only its confirmation leads to OnSummonProcess.
void UISkillStonePanel::OnSummon(int costId, int costValue, int summonAmount) {
    if (!IsUsable() || IsStorageFull()) {
        return;
    }
    const ItemInfoData* cost = TableManager::ItemInfoTable().GetValue(costId);
    if (!cost) {
        return;
    }
    // The cost and amount are captured by value because the callback runs after this method has
    // returned. The balance is tested inside it, at the moment of confirming, and not when the
    // question is opened.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(TICKET_SUMMON_QUESTION_TEXT, summonAmount), cost->ResName, costValue,
        Callback(this, [this, costId, costValue, summonAmount] {
            if (!Player().Items().CheckItemEnough(costId, costValue)) {
                CommonUI::ShowLackOfResourceNotice(costId);
                return;
            }
            OnSummonProcess(costId, costValue, summonAmount);
        }));
    if (popup) {
        // Label 0 belongs to the button that confirms and label 1 to the one that declines, here
        // and in the topaz question.
        popup->SetBtnLabel(0, BUY_LABEL_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UISkillStonePanel::OnSummonProcess(int costId, int costValue, int summonAmount) {
    // The batch pays the confirmed price for the draws that came up, and draws nothing when the player cannot
    // pay for all.
    const std::optional<GachaBatch> batch = Player().GachaDraws().GachaAtPrice(
        SummonType::SKILL_STONE, summonAmount, LogSourceType::none, costId, costValue);
    if (!batch) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }
    ShowSummoned(batch->costId, batch->results);
}

void UISkillStonePanel::OnGachaBtnClick() {
    if (!IsUsable() || IsStorageFull()) {
        return;
    }
    const ItemInfoData* topaz = TableManager::ItemInfoTable().GetValue(GameVariables::TopazId);
    if (!topaz) {
        return;
    }
    // The amount is fixed, so the question takes no number. The topaz held is first tested in
    // DrawWithTopaz, after the player confirms.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(TOPAZ_SUMMON_QUESTION_TEXT), topaz->ResName, GameVariables::SummonSkillStoneCost11,
        Callback(this, &UISkillStonePanel::DrawWithTopaz));
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_LABEL_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UISkillStonePanel::DrawWithTopaz() {
    SkillStoneRules& stones = Player().SkillStones();
    int cost = 0;
    // Fills in cost as well as testing it, and nothing is drawn or charged when it fails.
    if (!stones.CanGachaSkillStone(TOPAZ_SUMMON_COUNT, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::TopazId);
        return;
    }
    std::vector<SummonData> results;
    // The draws come before the payment because the charge depends on how many of them give a
    // stone. If 2 of the 11 come up empty, results holds 9 and ChargeFor is given 11 asked and 9
    // drawn.
    for (int i = 0; i < TOPAZ_SUMMON_COUNT; ++i) {
        if (std::optional<SummonData> result = stones.GachaSkillStone()) {
            results.push_back(*result);
        }
    }
    // A draw that came up empty is not paid for.
    const int charge = GachaDrawRules::ChargeFor(cost, TOPAZ_SUMMON_COUNT, static_cast<int>(results.size()));
    // A charge of 0 takes nothing, so UseItem is not called for it.
    if (charge > 0) {
        Player().Items().UseItem(GameVariables::TopazId, charge, LogSourceType::none);
    }
    // Passes 0 where the table's summon passes the id of the cost it paid.
    ShowSummoned(0, std::move(results));
}

void UISkillStonePanel::ShowSummoned(int64_t costId, std::vector<SummonData> results) {
    // With nothing to show, no popup opens and the list stays in view. The refresh is still needed
    // for the summon buttons and the list.
    if (results.empty()) {
        RefreshUI(false);
        return;
    }
    SlotListView->GetNode().SetActive(false);
    // Runs when the summon popup closes: it brings the hidden list back and then rebuilds it, so
    // that the new stones take their sorted places.
    const auto onClose = Callback(this, [this] {
        SlotListView->GetNode().SetActive(true);
        RefreshUI(false);
    });
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = onClose})) {
        popup->SetUI(SummonType::SKILL_STONE, costId, std::move(results));
    }
}

void UISkillStonePanel::OnGachaChanceInfoBtnClick() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetSkillStoneGachaChance();
    }
}

// The other doors

void UISkillStonePanel::OnOptionBtnClick() {
    if (Ref<UISkillStoneOptionPopup> popup = PushPanel<UISkillStoneOptionPopup>()) {
        // Uses the same index as the filter in SortStones, so the ticks made there decide what
        // this list shows.
        popup->SetUI(OPTION_INDEX);
    }
}

void UISkillStonePanel::OnComposeBtnClick() {
    if (!IsUsable()) {
        return;
    }
    // Hides the list's page before the compose page shows itself. OnBackBtnClick undoes the pair.
    DefaultPage->SetActive(false);
    ComposePage->Show();
}

void UISkillStonePanel::OnShopBtnClick() {
    if (!IsUsable()) {
        return;
    }
    if (Ref<UISkillStoneStorePopup> popup = PushPanel<UISkillStoneStorePopup>()) {
        popup->SetUI();
    }
}

void UISkillStonePanel::OnCollectionBtnClick() {
    if (!IsUsable()) {
        return;
    }
    if (Ref<UISkillStoneCollectionPanel> panel = PushPanel<UISkillStoneCollectionPanel>()) {
        // The tab is chosen before the refresh that draws the collection.
        panel->SetTabType(SkillStoneType::NONE);
        panel->RefreshUI(true);
    }
}

void UISkillStonePanel::OnSkillPresetBtnClick() {
    PushPanel<UISkillStonePresetPopup>();
}

// Socketing

void UISkillStonePanel::OnSkillStoneSlotClick(UISkillStoneSlot& slot) {
    if (IsLocked()) {
        return;
    }
    if (slot.SkillStoneDBKey() == 0) {
        UINoticeManager::ShowDefaultNotice(NOT_A_STONE_TEXT);
        return;
    }
    // The key is copied out of the row before the popup opens, as the row is reused by the list
    // and may come to show another stone.
    const int64_t dbKey = slot.SkillStoneDBKey();
    if (Ref<UISkillStoneInfoPopup> popup = PushPanel<UISkillStoneInfoPopup>()) {
        popup->SetUI(dbKey, false, Callback(this, &UISkillStonePanel::OnSkillStoneEquipBtnClick));
    }
}

// The action behind the info popup's socket button, with three outcomes. A socketed stone comes
// out, an ATTACK stone goes into the skill named in its row, and another type first asks the
// player for a skill.
void UISkillStonePanel::OnSkillStoneEquipBtnClick() {
    if (IsLocked()) {
        return;
    }
    // Each lookup gives null when the one before it failed, so the single test of row covers a
    // closed popup, a stone no longer held and a kind without a row.
    const Ref<UISkillStoneInfoPopup> info = UIManagedPanel::Get<UISkillStoneInfoPopup>();
    SkillStoneRules& stones = Player().SkillStones();
    const UserSkillStoneData* stone = info ? stones.GetSkillStoneData(info->StoneDBKey()) : nullptr;
    const SkillStoneInfoData* row = stone ? RowOf(stone->StoneId) : nullptr;
    if (!row) {
        return;
    }
    // Copied because stone points into the player's data, which the calls below change, and
    // because the callback needs the id after this method has returned.
    const int64_t dbKey = stone->DBKey;
    const int64_t stoneId = stone->StoneId;

    if (stones.IsEquippedSkillStone(dbKey)) {
        stones.UnequipSkillStone(dbKey);
        PopPanel();
        Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(UNEQUIPPED_TEXT, CommonUI::GetSkillStoneName(stoneId)));
        return;
    }
    // The row's SkillId is used only for ATTACK stones. For the others the skill list is given the
    // key, and its callback closes a panel and reports the result.
    if (row->StoneType != SkillStoneType::ATTACK) {
        if (Ref<UISkillListPopup> list = PushPanel<UISkillListPopup>()) {
            list->SetUI(dbKey, Callback(this, [this, stoneId] {
                            PopPanel();
                            AfterEquipped(stoneId);
                        }));
        }
        return;
    }
    // A refusal fills in error, and the notice explains it. The return leaves the info popup open,
    // as PopPanel comes only after success.
    if (EquipSkillStoneErrorType error{}; !stones.EquipSkillStone(dbKey, row->SkillId, error)) {
        stones.ShowEquipSkillStoneErrorNotice(row->SkillId, error);
        return;
    }
    PopPanel();
    AfterEquipped(stoneId);
}

// The shared end of both ways to socket a stone. It runs after the stone is in, so the battle
// power counts it.
void UISkillStonePanel::AfterEquipped(int64_t stoneId) {
    UINoticeManager::ShowDefaultNotice(
        Localization::Dev(EQUIPPED_TEXT, CommonUI::GetSkillStoneName(stoneId)));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// Composing all

void UISkillStonePanel::OnSkillStoneComposeAllBtnClick() {
    const std::string message = Localization::Dev(COMPOSE_ALL_TEXT) + "\n" +
                                CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                                           Localization::Dev(COMPOSE_ALL_WARNING_TEXT));
    // The left button runs up to five stars and the OK button up to six. Both use the same
    // autoComposeRoutine, and the declining button is given no action.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::THREE_BTN,
        {.onOkClick =
             Callback(this, [this] { RestartRoutine(autoComposeRoutine, AutoComposeRoutine(SIX_STAR)); }),
         .onLeftClick =
             Callback(this, [this] { RestartRoutine(autoComposeRoutine, AutoComposeRoutine(FIVE_STAR)); })});
    // The order follows the buttons: 0 is the left one, 1 is OK and 2 declines. Changing it
    // without the handlers above would put the wrong grade on a button.
    const TextId labels[] = {UP_TO_FIVE_TEXT, UP_TO_SIX_TEXT, DECLINE_TEXT};
    for (size_t i = 0; popup && i < std::size(labels); ++i) {
        popup->SetBtnLabel(static_cast<int>(i), labels[i]);
    }
}

// Makes one pass over the materials of a grade and tells whether any group was composed.
// AutoComposeRoutine relies on false to end its loop.
bool UISkillStonePanel::ComposeSkillStone(int grade) {
    SkillStoneRules& stones = Player().SkillStones();
    const SkillStoneRules::StoneList materials = stones.MakeSkillStoneDataListForCompose(grade);
    const size_t groupSize = GameVariables::SkillStoneForComposeCount;
    bool composed = false;
    // Takes only whole groups and leaves the rest. If a group were 3 stones, 8 materials would
    // give groups at 0 and 3, and the check 6 + 3 <= 8 would fail, leaving 2 over. Too few stones
    // for one group give no pass at all.
    for (size_t start = 0; start + groupSize <= materials.size(); start += groupSize) {
        const SkillStoneRules::StoneList group(
            materials.begin() + static_cast<std::ptrdiff_t>(start),
            materials.begin() + static_cast<std::ptrdiff_t>(start + groupSize));
        // The call stands on the left of the || so that it runs for each group. With composed
        // first, one success would short-circuit the rest and leave their stones uncomposed.
        composed = stones.ComposeSkillStone(grade, group).has_value() || composed;
    }
    return composed;
}

Routine UISkillStonePanel::AutoComposeRoutine(int targetGrade) {
    if (IsLocked()) {
        co_return;
    }
    // The keys held before composing, taken now because the new stones are found as those missing
    // from this set. Taken after the loop, it would contain them too.
    std::set<int64_t> heldBefore;
    for (const UserSkillStoneData& stone : Player().SkillStones().GetSkillStoneDataList()) {
        heldBefore.insert(stone.DBKey);
    }
    // Goes from the lowest grade up, so that stones made in one step are already held when the
    // next grade gathers its materials. A target of 5 runs grades 1 to 4.
    for (int grade = 1; grade < targetGrade; ++grade) {
        // Each pass gathers its materials afresh, and the loop ends with the first pass that
        // composes nothing.
        while (ComposeSkillStone(grade)) {
        }
    }
    // All composing is done before this await, so the results cover the whole run and not one
    // grade at a time. The list is refreshed only once it has finished.
    co_await SkillStoneResults::AsyncSaveAndShowComposed(SkillStoneResults::NewStonesSince(heldBefore));
    autoComposeRoutine.Clear();
    RefreshUI(false);
}

// The store

REGISTER_COMPONENT(UISkillStoneStorePopup);

void UISkillStoneStorePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
}

void UISkillStoneStorePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Collects the rows once, in table order, and keeps only their ids. RefreshUI redraws these
    // rows but does not choose them again.
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        if (row.IsShow && row.StoreType == StoreItemType::SKILL_STONE) {
            sortedDataList.push_back(row.Id);
        }
    }
    SlotListView->Init<UIStoreViewSlot>(this, &UISkillStoneStorePopup::OnUpdateItem,
                                        &UISkillStoneStorePopup::OnGetItemCount);
}

void UISkillStoneStorePopup::SetUI() {
    RefreshUI(true);
}

void UISkillStoneStorePopup::RefreshUI(bool reset) {
    SlotListView->Refresh(reset);
}

void UISkillStoneStorePopup::OnUpdateItem(int index, UIStoreViewSlot& slot) {
    // The row is given the store id, which OnStoreSlotClick reads back from it to find the table
    // row.
    slot.SetUI(sortedDataList[index], Callback(this, &UISkillStoneStorePopup::OnStoreSlotClick));
}

void UISkillStoneStorePopup::OnStoreSlotClick(UIStoreViewSlot& slot) {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(slot.StoreId);
    if (!row) {
        return;
    }
    // Tested again at the tap because the list was chosen when the popup was created, and the row
    // may have stopped being shown since.
    if (!row->IsShow) {
        UINoticeManager::ShowDefaultNotice(NOT_ON_SALE_TEXT);
        return;
    }
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        // Nothing is bought here. The confirm popup receives the id and takes over from this
        // point.
        popup->SetUI(row->Id);
    }
}

// The currency bar is shown on opening and on coming back to the front, and hidden on minimizing
// and closing, so that it is up only while this popup is in front.
void UISkillStoneStorePopup::OnOpen() {
    PopupStatusBar::Show(*this, STORE_CURRENCIES);
}

void UISkillStoneStorePopup::OnMaximize() {
    PopupStatusBar::Show(*this, STORE_CURRENCIES);
}

void UISkillStoneStorePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UISkillStoneStorePopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
