/*
 * Runs the equipment collection book: it groups the shown table rows by item type once on
 * creation, then draws one type at a time through SetUI. SetUI is the single redraw path, so tab
 * clicks, the hide switch, register-all and Redraw end there, and it rebuilds sortedDataList and
 * sortedStatList, from which the two list views pull their rows. Which levels are registered, or
 * can be, is asked of CollectionRules on each redraw and not kept here. A held cell reaches the
 * panel as an event, which it answers with an info popup.
 */
#include "screens/collection/UICollectionPanel.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/wording/Appraisal.h"
#include "screens/collection/UICollectionEquipmentInfoPopup.h"
#include "screens/collection/UICollectionPanelSlot.h"
#include "screens/equipment/EquipmentNeighbours.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/controls/UIToggleBtn.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId NOTHING_REGISTERED_TEXT{9875};
constexpr TextId RESULT_TITLE_TEXT{10070};
constexpr TextId RESULT_DESC_TEXT{10305};
constexpr const char* NO_ROWS_LOG = "{0} 에 해당하는 도감 데이터가 없습니다";
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr int FIRST_TYPE = static_cast<int>(ItemType::WEAPON);
constexpr int LAST_TYPE = static_cast<int>(ItemType::CHAKRAM);
constexpr double PERCENT = 100;
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Tab order is tied to the order of ItemType: index 0 is WEAPON and index 2 is the type two places
// after it. Icons, red dots and the selected tab rely on the same mapping, so the tab lists in the
// layout must follow the enum.
ItemType TypeOfTab(int index) {
    return static_cast<ItemType>(FIRST_TYPE + index);
}

// A row counts as complete only when every level in CollectionItemUpgradeValues is registered; a
// single open level keeps it in the list while finished rows are hidden.
bool IsComplete(int64_t collectionId) {
    const CollectionRules& collection = User().Collection();
    return std::ranges::all_of(GameVariables::CollectionItemUpgradeValues, [&](int upgrade) {
        return collection.IsRegisteredCollection(collectionId, upgrade);
    });
}

}  // namespace

REGISTER_COMPONENT(UICollectionPanel);
REGISTER_COMPONENT(UICollectionEquipmentInfoPopup);

void UICollectionPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("GaugePercentText", GaugePercentText);
    b("EmptyCollectionText", EmptyCollectionText);
    b("CollectionStatListView", CollectionStatListView);
    b("TabBtnList", TabBtnList);
    b("TabBtnImageList", TabBtnImageList);
    b("TabReddotList", TabReddotList);
    b("SlotListView", SlotListView);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b("HideToggleBtn", HideToggleBtn);
    b.Handler("OnTabBtnClick", &UICollectionPanel::OnTabBtnClick);
    b.Handler("ReceiveRewardAllBtnClick", &UICollectionPanel::ReceiveRewardAllBtnClick);
}

void UICollectionPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    CollectionStatListView->Init<UIDefaultStatSlot>(this, &UICollectionPanel::OnUpdateStat,
                                                    &UICollectionPanel::sortedStatList);
    SlotListView->Init<UICollectionPanelSlot>(this, &UICollectionPanel::OnUpdateSlot,
                                              &UICollectionPanel::sortedDataList);
    // The map holds pointers into the table, not copies, so the table's rows must outlive this
    // panel. Rows that are not marked to be shown, or that have no item row, never enter the map
    // and so appear in no tab and are passed over by register-all.
    for (const CollectionInfoData& row : TableManager::CollectionInfoTable().Values()) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row.ItemId);
        if (row.Show && item) {
            cachedCollectionMap[item->Type].push_back(&row);
        }
    }
}

bool UICollectionPanel::IsCollectionHided() {
    // The key is tested first so that a player who has never touched the switch sees the finished
    // rows.
    return SecuredPrefs::HasKey(HideCompleteCollectionKey) &&
           SecuredPrefs::GetBool(HideCompleteCollectionKey);
}

void UICollectionPanel::SetUI(ItemType type, bool reset) {
    // A type without rows leaves the panel as it was, with curItemType still naming the former
    // tab. The check also guards SortDataList, which looks the type up without testing it.
    if (!cachedCollectionMap.Find(type)) {
        DebugWrapper::LogErrorFormat(NO_ROWS_LOG, EnumName(type));
        return;
    }
    curItemType = type;
    SortDataList(type);
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        TabBtnList[i]->DoClick(TypeOfTab(static_cast<int>(i)) == type);
    }
    for (size_t i = 0; i < TabBtnImageList.size(); ++i) {
        CommonUI::SetDefaultEquipmentIcon(TabBtnImageList[i], TypeOfTab(static_cast<int>(i)));
    }
    // The list view reads sortedDataList by index, so SortDataList has to run before this refresh.
    SlotListView->Refresh(reset);
    SetInfo(reset);
    RefreshTabReddot();
    HideToggleBtn->SetUI(IsCollectionHided(), Callback(this, &UICollectionPanel::OnHideCompleteItemBtnClick));
    ReceiveAllBtn->DoClick(User().Collection().CanReceiveCollectionReward());
}

void UICollectionPanel::SortDataList(ItemType type) {
    struct Entry {
        const CollectionInfoData* row;
        bool canRegister;
    };
    // Registrability is asked once for each row and kept beside it, so the comparator works on
    // fixed answers and does not query the rules at every comparison.
    std::vector<Entry> entries;
    for (const CollectionInfoData* row : cachedCollectionMap.At(type)) {
        entries.push_back({row, User().Collection().CanRegisterCollection(row->ItemId)});
    }
    // Rows with something to register come first, and equipment order decides within each half. If
    // A has nothing to register while B and C do, B and C lead in their equipment order and A
    // follows, even if A would rank first by equipment order.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.canRegister != b.canRegister) {
            return a.canRegister;
        }
        return CommonGame::CompareEquipmentOrder(a.row->ItemId, b.row->ItemId) < 0;
    });
    const bool hidesComplete = IsCollectionHided();
    sortedDataList.clear();
    // Finished rows are dropped after sorting, which leaves the order of the others unchanged.
    for (const Entry& entry : entries) {
        if (!hidesComplete || !IsComplete(entry.row->ItemId)) {
            sortedDataList.push_back(entry.row);
        }
    }
}

void UICollectionPanel::SetInfo(bool reset) {
    const CollectionRules& collection = User().Collection();
    sortedStatList.clear();
    // These are the totals over the whole collection, so the stat list does not depend on the
    // chosen tab. Stats that are still at zero get no row.
    for (const auto& [type, value] : collection.GetTotalCollectionStat()) {
        if (value > 0) {
            sortedStatList.push_back({type, value});
        }
    }
    CollectionStatListView->Refresh(reset);

    const int total = CollectionRules::GetTotalCollectionCount();
    const int done = collection.GetCompleteCollectionCount();
    EmptyCollectionText->SetActive(done == 0);
    // The guard keeps an empty table from dividing by zero; the gauge then stands at 0. With 3 of
    // 8 done, share is 0.375, which fills the gauge directly and becomes 37.5 for the percent text
    // before it is truncated.
    const double share = total > 0 ? static_cast<double>(done) / total : 0;
    GaugeImage->SetFillAmount(static_cast<float>(share));
    GaugeText->SetText(CountGauge::Pair(done, total));
    GaugePercentText->SetText(Format(PERCENT_FORMAT, Common::GetTruncateValue(share * PERCENT, 1)));
}

void UICollectionPanel::RefreshTabReddot() {
    for (size_t i = 0; i < TabReddotList.size(); ++i) {
        TabReddotList[i]->Show(
            User().Collection().CanReceiveCollectionReward(TypeOfTab(static_cast<int>(i))));
    }
}

void UICollectionPanel::OnUpdateStat(int index, UIDefaultStatSlot& slot) {
    const StatData& stat = sortedStatList[index];
    slot.SetUI(CommonUI::GetStatValueText(stat.Type, stat.Value));
}

void UICollectionPanel::OnUpdateSlot(int index, UICollectionPanelSlot& slot) {
    slot.SetUI(sortedDataList[index]->ItemId);
}

void UICollectionPanel::OnTabBtnClick(int index) {
    SetUI(TypeOfTab(index), false);
}

void UICollectionPanel::OnHideCompleteItemBtnClick(bool isOn) {
    // The choice must be saved before the redraw, because SortDataList and the toggle itself read
    // it back from the prefs and not from isOn.
    SecuredPrefs::SetBool(HideCompleteCollectionKey, isOn);
    SetUI(curItemType, false);
}

void UICollectionPanel::ReceiveRewardAllBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::COLLECTION_PANEL, /*showNotice=*/true)) {
        return;
    }
    CollectionRules& collection = User().Collection();
    // Rewards are summed by item id, so the result grid shows one entry for each item: two levels
    // that pay 10 and 15 of the same item appear as a single 25.
    OrderedMap<int64_t, Decimal> rewards;
    // Register-all covers every type from WEAPON to CHAKRAM, not just the open tab. A type without
    // rows is logged and skipped, and the rest still go through.
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
        const auto* rows = cachedCollectionMap.Find(static_cast<ItemType>(type));
        if (!rows) {
            DebugWrapper::LogErrorFormat(NO_ROWS_LOG, EnumName(static_cast<ItemType>(type)));
            continue;
        }
        for (const CollectionInfoData* row : *rows) {
            for (int upgrade = 0; upgrade <= GameVariables::MaxCollectionUpgradeLevel; ++upgrade) {
                if (!collection.CanRegisterCollection(row->ItemId, upgrade)) {
                    continue;
                }
                int64_t rewardId = 0;
                Decimal rewardCount;
                // The rewardId and rewardCount outputs are used only when AddCollection succeeds.
                // invokeEvent is off here, unlike in a single cell's click; the redraw and the
                // battle power update follow once, after the whole loop.
                if (collection.AddCollection(row->ItemId, upgrade, /*invokeEvent=*/false, rewardId,
                                             rewardCount)) {
                    rewards[rewardId] += rewardCount;
                }
            }
        }
    }
    // With no reward gathered the player gets a notice, and the result screen, redraw and battle
    // power update are all skipped.
    if (rewards.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_REGISTERED_TEXT);
        return;
    }
    RewardScreens::ResultGrid grid{.title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS};
    for (const auto& [itemId, count] : rewards) {
        grid.rewards.emplace_back(itemId, count, MailType::Normal);
    }
    RewardScreens::ShowItemResults(grid);
    // The open tab is drawn again because the loop has changed what is registered, and with it the
    // row order, totals, gauge and red dots. The lists keep their scroll positions.
    SetUI(curItemType, false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// Answers the event that a held cell sends. An id of 0 names no item and is ignored, and the popup
// is filled only if the push gave one. NONE is passed as the owner, since the cell stands for an
// item and level of the book.
void UICollectionPanel::OnShowCollectionEquipmentInfo(const ShowCollectionEquipmentInfo& info) {
    if (info.ItemId == 0) {
        return;
    }
    if (const Ref<UIEquipmentInfoPopup> popup = PushPanel<UICollectionEquipmentInfoPopup>()) {
        popup->SetDefaultUI(EquipmentOwnerType::NONE, info.ItemId, info.Upgrade);
    }
}

void UICollectionPanel::Redraw() {
    SetUI(curItemType, false);
}

void UICollectionPanel::OnEnable() {
    UIManagedPanel::OnEnable();
    UIEventManager::Register(UIEventType::EVENT_SHOW_COLLECTION_EQUIPMENT_INFO, this,
                             &UICollectionPanel::OnShowCollectionEquipmentInfo);
}

void UICollectionPanel::OnDisable() {
    // The registration made in OnEnable holds this panel's pointer, so it is withdrawn each time
    // the panel is disabled. Otherwise a held cell's event could still reach a disabled or
    // destroyed panel.
    UIEventManager::UnregisterAll(this);
    UIManagedPanel::OnDisable();
}

void UICollectionPanel::OnOpen() {
    OnMaximize();
}

// Also called by OnOpen, so a freshly opened panel and one that returns to view show the same top
// bar. Find may give null, in which case there is no bar to change.
void UICollectionPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::COLLECTION_PANEL);
    }
}

void UICollectionPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UICollectionPanel::OnClose() {
    OnMinimize();
}

namespace EquipmentNeighbours {

void OpenCollectionPanel(ItemType type) {
    if (const Ref<UICollectionPanel> panel = PushPanel<UICollectionPanel>()) {
        // Opening from outside starts the lists at the top, unlike the redraws inside the panel,
        // which pass false.
        panel->SetUI(type, true);
    }
}

bool HasCollectionPanel() {
    return true;
}

}  // namespace EquipmentNeighbours

}  // namespace ember
