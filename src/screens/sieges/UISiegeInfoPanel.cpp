/*
 * Shows the items that sieges produce over time and lets the player start and collect them, tab by
 * tab. Opening the panel and clicking a tab take the same path: the tab is stored, the sorted rows
 * are rebuilt, then the list scrolls to the first reward that can be started. The list hands a
 * row's id to a slot, and a slot that starts a production calls back so that the panel redraws
 * with the same rows. Two loops follow the clock: a slot updates its gauge every frame, the panel
 * its collect button and red dots every tenth of a second. The production state itself is read
 * from SiegeRules each time, so the widgets hold only what they last displayed.
 */
#include "screens/sieges/UISiegeInfoPanel.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/SiegeRewardType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "ui/UISound.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr TextId FULL_TEXT{9903};
constexpr TextId PERIOD_LEFT_TEXT{9540};
constexpr TextId OPENS_WITH_TEXT{10175};
constexpr TextId ALREADY_PRODUCING_TEXT{9747};
constexpr TextId STARTED_TEXT{9581};
constexpr TextId NOT_OPEN_TEXT{10045};
constexpr TextId INVENTORY_FULL_TEXT{9946};
constexpr TextId NOTHING_READY_TEXT{9909};
constexpr TextId RESULT_TITLE{10719};
constexpr TextId RESULT_DESC{9753};
// Indexed by the numeric value of SiegeRewardType, so the order here has to follow that enum.
constexpr TextId TAB_NAMES[] = {TextId{9612}, TextId{10985}, TextId{10984}};

constexpr const char* START_SOUND = "Low_Heal_01";
constexpr const char* PERIOD_FX = "UI_Fx_Universal";
constexpr const char* NAME_FORMAT = "{0} × {1}";
// A tick is 100 nanoseconds. Being 64-bit, this constant also lifts the products with
// RewardTimeSec to 64 bits: a period of 900 seconds is already 9,000,000,000 ticks, more than a
// 32-bit int holds.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int CERTAIN_UPLOAD = 100;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr double PANEL_REFRESH_SECONDS = 0.1;
const Color WHITE{1, 1, 1, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

SiegeRules& Sieges() {
    return User().Sieges();
}

// Null for an id the table does not have, so callers test the result before they use it.
const SiegeRewardInfoData* RowOf(int64_t id) {
    return TableManager::SiegeRewardInfoTable().TryGetValue(id);
}

const ItemInfoData* ItemOf(int64_t id) {
    return TableManager::ItemInfoTable().TryGetValue(id);
}

void ShowTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SIEGE_INFO_PANEL);
    }
}

void HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// The check asks for the notice itself, which is why the click handlers return without a message
// of their own when it is true.
bool IsSiegeLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::SIEGE_INFO_PANEL, /*showNotice=*/true);
}

/// The yield of an hour; a period that does not divide the hour evenly is counted in whole periods.
double HourlyYield(const SiegeRewardInfoData& row) {
    // A period of 900 seconds fits 4 times into the hour, so a RewardValue of 50 yields 200. One
    // of 2400 seconds counts once, not one and a half times. The test for 0 keeps the division
    // defined.
    const int periods = row.RewardTimeSec == 0 ? 0 : SECONDS_PER_HOUR / row.RewardTimeSec;
    return periods * row.RewardValue;
}

}  // namespace

REGISTER_COMPONENT(UISiegeInfoPanelSlot);
REGISTER_COMPONENT(UISiegeInfoPanel);

void UISiegeInfoPanelSlot::Bind(Bindings& b) {
    b("RootFx", RootFx);
    b("ItemSlot", ItemSlot);
    b("NameText", NameText);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("ArrowTweener", ArrowTweener);
    b("ItemCountText", ItemCountText);
    b("LockObj", LockObj);
    b("OpenConditionText", OpenConditionText);
    b("ProduceBtnObj", ProduceBtnObj);
    b.Handler("OnProduceBtnClick", &UISiegeInfoPanelSlot::OnProduceBtnClick);
}

// Slots are rebound to other rewards as the list is refreshed, so whatever belongs to the previous
// reward has to be replaced here. An id without a row leaves the slot as it was.
void UISiegeInfoPanelSlot::SetUI(int64_t newId, std::function<void(UISiegeInfoPanelSlot&)> onStart) {
    if (!RowOf(newId)) {
        return;
    }
    // The flash belongs to the old reward and must go before the id changes. Binding the same id
    // again, as a refresh in place does, lets a running flash play on.
    if (newId != siegeRewardId) {
        HidePeriodFx();
    }
    siegeRewardId = newId;
    onStartProduce = std::move(onStart);
    // Has to come after the new id and before the first UpdateUIRelateWithTime. Otherwise the
    // count of the previous reward would differ from the new one, and the mere binding would play
    // the arrow and the flash as if a period had just ended.
    lastPassedCount = GetPassedCount();
    const SiegeRewardInfoData& row = *RowOf(newId);
    const ItemInfoData* item = ItemOf(row.RewardId);
    if (!item) {
        return;
    }
    ItemSlot->SetUI(row.RewardId, 0, {});
    NameText->SetText(
        Format(NAME_FORMAT, Localization::Dev(item->Name), CommonUI::GetCostText(row.RewardValue)));
    UpdateUIRelateWithTime();

    const bool isProducing = Sieges().IsActivatedSiegeReward(siegeRewardId);
    // The lock covers a reward until its production runs. Beneath it exactly one of two things
    // shows: the start button if it can start, or else the text for the condition.
    LockObj->SetActive(!isProducing);
    if (!isProducing) {
        const bool canStart = Sieges().CanStartProduceSiegeReward(siegeRewardId);
        ProduceBtnObj->SetActive(canStart);
        OpenConditionText->SetActive(!canStart);
        // The condition names the theme of the activating stage. When no stage rows are found the
        // text keeps its former content.
        const auto rows = CommonGame::FindStageRows(row.ActivateStageId);
        if (!canStart && rows) {
            OpenConditionText->SetText(
                Localization::Dev(OPENS_WITH_TEXT, Localization::Dev(rows->theme.Name)));
        }
    }
    RestartRoutine(timerRoutine, TimerRoutine());
}

// Integer division drops the period in progress: with 900 seconds a period and 2000 seconds
// passed, 20,000,000,000 / 9,000,000,000 gives 2. A missing row or a period of 0 gives 0, which
// also avoids dividing by zero.
int64_t UISiegeInfoPanelSlot::GetPassedCount() const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    if (!row || row->RewardTimeSec == 0) {
        return 0;
    }
    return Sieges().GetSiegeRewardPassedTimeTicks(siegeRewardId) / (row->RewardTimeSec * TICKS_PER_SECOND);
}

// Called once on binding and then each frame by TimerRoutine, so everything here must bear being
// repeated. Only the arrow and the flash are tied to a change, through lastPassedCount.
void UISiegeInfoPanelSlot::UpdateUIRelateWithTime() {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    if (!row) {
        return;
    }
    const int64_t passed = Sieges().GetSiegeRewardPassedTimeTicks(siegeRewardId);
    const int64_t count = GetPassedCount();
    // At the cap no further period is running, so the gauge is simply full and no remaining time
    // is worked out.
    if (Sieges().IsMaxSiegeRewardTime(siegeRewardId)) {
        GaugeImage->SetFillAmount(1);
        GaugeText->SetText(Localization::Dev(FULL_TEXT));
    } else {
        const int64_t period = row->RewardTimeSec * TICKS_PER_SECOND;
        // Time to the end of the running period. With 900 seconds a period and 2000 passed, count
        // is 2, so 3 * 900 - 2000 leaves 700 seconds, and the gauge fills to 1 - 700 / 900, about
        // 0.22. Right at the end of a period the whole next one is left and the gauge starts again
        // from 0.
        const int64_t left = (count + 1) * period - passed;
        GaugeImage->SetFillAmount(period == 0 ? 0
                                              : 1 - static_cast<float>(left) / static_cast<float>(period));
        GaugeText->SetText(Localization::Dev(PERIOD_LEFT_TEXT, CommonUI::GetRemainTimeText(left)));
    }
    // Rounding would show a piece still being made, one that can't be collected yet.
    CommonUI::SetCostText(ItemCountText, Floor(Sieges().GetSiegeRewardItemValue(siegeRewardId)));
    // True in the one frame where the number of whole periods changes. Storing the new count at
    // once keeps the next frame from starting the arrow and the flash again.
    if (count != lastPassedCount) {
        lastPassedCount = count;
        ArrowTweener->Ready();
        ArrowTweener->StartTween();
        ShowPeriodFx();
    }
}

// The previous flash is given up first, so a slot holds one at most, even when periods end faster
// than the effect plays.
void UISiegeInfoPanelSlot::ShowPeriodFx() {
    HidePeriodFx();
    periodFx = CommonUI::AddRectangeFx(PERIOD_FX, WHITE, RootFx.Get());
}

// A hidden effect goes back to the shared pool.
void UISiegeInfoPanelSlot::HidePeriodFx() {
    if (periodFx) {
        periodFx->SetActive(false);
    }
    // The handle is dropped along with the effect: the pool may give that node to another user,
    // and a later hide through an old handle would switch off someone else's effect.
    periodFx = nullptr;
}

// Never ends by itself; SetUI restarts it through timerRoutine, so one loop runs for a slot
// however often it is rebound.
Routine UISiegeInfoPanelSlot::TimerRoutine() {
    while (true) {
        UpdateUIRelateWithTime();
        co_await NextFrame();
    }
}

// The checks run from the general to the particular, and the first that fails decides the notice.
// The state is asked again at the click rather than taken from the visible button, which shows
// only what held when the slot was bound.
void UISiegeInfoPanelSlot::OnProduceBtnClick() {
    if (IsSiegeLocked()) {
        return;
    }
    if (Sieges().IsActivatedSiegeReward(siegeRewardId)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_PRODUCING_TEXT);
        return;
    }
    if (!Sieges().CanStartProduceSiegeReward(siegeRewardId)) {
        UINoticeManager::ShowDefaultNotice(NOT_OPEN_TEXT);
        return;
    }
    if (!Sieges().StartProduceSiegeReward(siegeRewardId)) {
        return;
    }
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    const ItemInfoData* item = row ? ItemOf(row->RewardId) : nullptr;
    if (item) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(STARTED_TEXT, Localization::Dev(item->Name)));
        PlayUISound(START_SOUND);
        // Leads to the panel's OnStartProduce, whose refresh brings the yields, the red dots and
        // the rows in line with the new production.
        if (onStartProduce) {
            onStartProduce(*this);
        }
    }
}

void UISiegeInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("InfoValueTextList", InfoValueTextList);
    b("SlotListView", SlotListView);
    b("TabBtnList", TabBtnList);
    b("TabBtnReddotList", TabBtnReddotList);
    b("AcquireBtn", AcquireBtn);
    b.Handler("OnTabBtnClick", &UISiegeInfoPanel::OnTabBtnClick);
    b.Handler("OnAcquireBtnClick", &UISiegeInfoPanel::OnAcquireBtnClick);
}

// The vector holds pointers to the table's own rows, not copies, so they are valid only as long as
// the table keeps those rows. Opening the panel replaces this full set with the rows of the first
// tab.
void UISiegeInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    for (const auto& [id, row] : TableManager::SiegeRewardInfoTable()) {
        sortedDataList.push_back(&row);
    }
    // The list is given the member itself, not its content, so after a change to sortedDataList it
    // needs a Refresh to show the new rows.
    SlotListView->Init<UISiegeInfoPanelSlot>(this, &UISiegeInfoPanel::OnUpdateItem,
                                             &UISiegeInfoPanel::sortedDataList);
}

void UISiegeInfoPanel::OnOpen() {
    ShowTopBar();
    SetUI();
}

void UISiegeInfoPanel::OnMaximize() {
    ShowTopBar();
}

void UISiegeInfoPanel::OnMinimize() {
    HideTopBar();
}

void UISiegeInfoPanel::OnClose() {
    HideTopBar();
    // Set only by a successful collect since the last SetUI, so closing after merely looking
    // around starts no upload from here.
    if (receiveReward) {
        SaveLoadManager::SaveChangedDataToServer(CERTAIN_UPLOAD,
                                                 {LocalSaveDataType::SIEGE, LocalSaveDataType::ITEM});
    }
}

// COST and MATERIAL are decided by the item's own type; equipment is asked of the equipment rules,
// and only once those two are ruled out. An unknown item has no tab either.
std::optional<SiegeRewardType> UISiegeInfoPanel::TypeOf(const SiegeRewardInfoData& row) {
    const ItemInfoData* item = ItemOf(row.RewardId);
    if (!item) {
        return std::nullopt;
    }
    if (item->Type == ItemType::COST) {
        return SiegeRewardType::COST;
    }
    if (item->Type == ItemType::MATERIAL) {
        return SiegeRewardType::MATERIAL;
    }
    if (User().Equipment().IsEquipmentItemType(row.RewardId)) {
        return SiegeRewardType::EQUIPMENT;
    }
    return std::nullopt;
}

// The order matters: RefreshUI picks its rows by the tab, and the scrolling searches the rows that
// RefreshUI has just sorted.
void UISiegeInfoPanel::SetUI() {
    receiveReward = false;
    SetTabType(SiegeRewardType::COST);
    RefreshUI(true);
    ScrollingToStartProducingItem();
}

// Marks the tab but leaves the list alone; a caller has to follow with RefreshUI(true), or the old
// tab's rows stay under the new heading. The cast requires TabBtnList to be in the order of
// SiegeRewardType.
void UISiegeInfoPanel::SetTabType(SiegeRewardType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

void UISiegeInfoPanel::OnTabBtnClick(int index) {
    SetTabType(static_cast<SiegeRewardType>(index));
    RefreshUI(true);
    ScrollingToStartProducingItem();
}

// The summary counts the rewards of all tabs, whichever is chosen. With reset the rows are also
// rebuilt for the current tab; without it they stay and are only drawn anew.
void UISiegeInfoPanel::RefreshUI(bool reset) {
    // One entry for each InfoTextType, used by its numeric value. A new line in that enum needs a
    // larger array here and another text in InfoValueTextList.
    std::array<double, 7> values{};
    values[static_cast<size_t>(InfoTextType::SIEGE_COUNT)] = Sieges().GetClearedSiegeCount();
    for (const auto& [id, row] : TableManager::SiegeRewardInfoTable()) {
        if (!Sieges().IsActivatedSiegeReward(id)) {
            continue;
        }
        std::optional<InfoTextType> line;
        const ItemInfoData* item = ItemOf(row.RewardId);
        // The items with a line of their own are matched by id before the general types are tried,
        // so none of them can also be counted as material or equipment. A reward that matches
        // nothing leaves the line empty and adds to no sum.
        if (row.RewardId == GameVariables::GoldItemId) {
            line = InfoTextType::GOLD_PER_HOUR;
        } else if (row.RewardId == GameVariables::BlueGemItemId) {
            line = InfoTextType::BLUE_GEM_PER_HOUR;
        } else if (row.RewardId == GameVariables::DarkStoneId) {
            line = InfoTextType::DARK_STONE_PER_HOUR;
        } else if (row.RewardId == GameVariables::MonsterMeatId) {
            line = InfoTextType::MONSTER_MEAT_PER_HOUR;
        } else if (item && item->Type == ItemType::MATERIAL) {
            line = InfoTextType::MATERIAL_PER_HOUR;
        } else if (User().Equipment().IsEquipmentItemType(row.RewardId)) {
            line = InfoTextType::EQUIPMENT_PER_HOUR;
        }
        if (line) {
            // Rewards of the same line add up: gold of 100 every 900 seconds and of 50 every 1800
            // seconds make 400 + 100 = 500 an hour.
            values[static_cast<size_t>(*line)] += HourlyYield(row);
        }
    }
    for (size_t i = 0; i < InfoValueTextList.size() && i < values.size(); ++i) {
        InfoValueTextList[i]->SetText(CommonUI::GetCostText(values[i]));
    }

    if (reset) {
        // Cleared first, so a tab without cached rows shows an empty list instead of the previous
        // tab's. The cached rows are copied because the sort below must not reorder the shared
        // table.
        sortedDataList.clear();
        if (const auto* rows = TableManager::CachedSiegeRewardInfoTable().GetValue(curTabType)) {
            sortedDataList = *rows;
        }
        std::ranges::stable_sort(
            sortedDataList, [](const SiegeRewardInfoData* a, const SiegeRewardInfoData* b) {
                // By activating stage, then by item: stage 20 with item 5, stage 10 with item 9
                // and stage 10 with item 3 end up as 10/3, 10/9, 20/5.
                return a->ActivateStageId != b->ActivateStageId ? a->ActivateStageId < b->ActivateStageId
                                                                : a->RewardId < b->RewardId;
            });
    }
    SlotListView->Refresh(reset);
    AcquireBtn->DoClick(Sieges().CanReceiveSiegeReward(curTabType));
    RefreshReddot();
    RestartRoutine(timerRoutine, TimerRoutine());
}

// Goes one row above the first reward that can be started, so that its predecessor stays in view.
// In a list of 10 with the match at index 4, MoveTo gets 3 / 10 = 0.3. With no match, or a match
// at index 0, the list is not moved.
void UISiegeInfoPanel::ScrollingToStartProducingItem() {
    const auto first = std::ranges::find_if(sortedDataList, [](const SiegeRewardInfoData* row) {
        return Sieges().CanStartProduceSiegeReward(row->Id);
    });
    const auto index = first - sortedDataList.begin();
    if (first != sortedDataList.end() && index >= 1) {
        SlotListView->MoveTo(static_cast<float>(index - 1) / static_cast<float>(sortedDataList.size()));
    }
}

// A tab gets its dot for either of two reasons: one of its rewards can be started, or
// IsMaxSiegeRewardAll holds for it. All tabs are examined, not just the chosen one.
void UISiegeInfoPanel::RefreshReddot() {
    std::array<bool, 3> flags{};
    for (const auto& [id, row] : TableManager::SiegeRewardInfoTable()) {
        // A reward whose item fits no tab is counted under COST, so the index stays valid.
        const auto type = static_cast<size_t>(TypeOf(row).value_or(SiegeRewardType::COST));
        if (!flags[type] && Sieges().CanStartProduceSiegeReward(id)) {
            flags[type] = true;
        }
    }
    for (size_t type = 0; type < flags.size(); ++type) {
        flags[type] = flags[type] || Sieges().IsMaxSiegeRewardAll(static_cast<SiegeRewardType>(type));
    }
    for (size_t i = 0; i < TabBtnReddotList.size() && i < flags.size(); ++i) {
        TabBtnReddotList[i]->Show(flags[i]);
    }
}

Routine UISiegeInfoPanel::TimerRoutine() {
    while (true) {
        // The tab is read anew on each pass, so the button follows a tab change without a restart
        // of the loop.
        AcquireBtn->DoClick(Sieges().CanReceiveSiegeReward(curTabType));
        // A production reaches its cap by time alone, which notes no change of the state.
        RefreshReddot();
        co_await WaitSecondsRealtime(PANEL_REFRESH_SECONDS);
    }
}

// A full inventory stops only the equipment tab, and it is tested before ReceiveSiegeReward so
// that nothing is taken out of production by a refused collect.
void UISiegeInfoPanel::OnAcquireBtnClick() {
    if (IsSiegeLocked()) {
        return;
    }
    if (curTabType == SiegeRewardType::EQUIPMENT && User().StageRewards().IsInventoryFull()) {
        UINoticeManager::ShowDefaultNotice(INVENTORY_FULL_TEXT);
        return;
    }
    std::vector<DropItemData> results;
    if (!Sieges().ReceiveSiegeReward(curTabType, results)) {
        const TextId tab = TAB_NAMES[static_cast<size_t>(curTabType)];
        UINoticeManager::ShowDefaultNotice(Localization::Dev(NOTHING_READY_TEXT, Localization::Dev(tab)));
        return;
    }
    // Noted before the popup is pushed, so OnClose saves the collected items even if no popup
    // comes up.
    receiveReward = true;
    if (Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetItemUI(results, Localization::Dev(RESULT_TITLE), Localization::Dev(RESULT_DESC),
                         RESULT_DELAY_SECONDS, /*showFx=*/true, /*isNewEvent=*/true);
    }
    RefreshUI(false);
}

// The index counts within sortedDataList as it stands now, so the list must be refreshed whenever
// that vector changes. The callback captures the panel, which therefore has to outlive its use by
// the slots.
void UISiegeInfoPanel::OnUpdateItem(int index, UISiegeInfoPanelSlot& slot) {
    slot.SetUI(sortedDataList[static_cast<size_t>(index)]->Id,
               [this](UISiegeInfoPanelSlot& started) { OnStartProduce(started); });
}

// Which slot started does not matter, since the summary and the red dots depend on all rewards
// together.
void UISiegeInfoPanel::OnStartProduce(UISiegeInfoPanelSlot& /*slot*/) {
    RefreshUI(false);
}

}  // namespace ember
