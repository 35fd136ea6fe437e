/*
 * Lists the collectable dolls with their levels and rewards, above the total stats the collection
 * gives. The panel gathers the table rows once in OnCreate, and RefreshUI then re-sorts them,
 * rebuilds the stats and lets both lists pull their rows by index. A slot draws one doll and
 * handles its reward button; after a successful level-up it calls back into the panel, which
 * refreshes and flashes the doll's row. The panel also shows the top bar while it is in front.
 */
#include "screens/doll_collection/UIDollCollectionPanel.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/doll_collection/DollCollectionScreens.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

constexpr TextId LEVELLED_UP_TEXT{9488};
constexpr TextId NOT_COLLECTED_TEXT{9734};
constexpr TextId NOT_ENOUGH_EXP_TEXT{9607};
constexpr TextId LEVEL_UP_REFUSED_TEXT{9576};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIDollCollectionPanelSlot);

void UIDollCollectionPanelSlot::Bind(Bindings& b) {
    UICollectionEntrySlot::Bind(b);
    b("DollImage", DollImage);
    b.Handler("OnRewardBtnClick", &UIDollCollectionPanelSlot::OnRewardBtnClick);
}

// The list calls this each time it fills a row, so one slot can stand for different dolls over
// time. The id and the callback are stored before the lookups; a doll lacking either table row is
// not drawn.
void UIDollCollectionPanelSlot::SetUI(int64_t dollId, std::function<void()> newOnLevelUp) {
    DollId = dollId;
    onLevelUp = std::move(newOnLevelUp);
    const DollInfoData* doll = TableManager::DollInfoTable().TryGetValue(dollId);
    const DollCollectionInfoData* row = TableManager::DollCollectionInfoTable().TryGetValue(dollId);
    if (!doll || !row) {
        return;
    }

    const DollCollectionRules& collection = Player().DollCollection();
    const int level = collection.GetUserDollCollectionLevel(dollId);
    ShowEntry(DollImage, {.id = dollId,
                          .atlas = ResourceType::ATLAS_DOLL_ICON,
                          .sprite = doll->IconResName,
                          .collected = collection.HasDollCollection(dollId),
                          .grade = doll->Grade,
                          .level = level,
                          .name = Localization::Dev(doll->Name),
                          .exp = collection.GetUserDollCollectionExp(dollId),
                          .needed = GameVariables::MaxDollCollectionExp,
                          .stat = collection.GetDollCollectionStatData(dollId, level),
                          .rewardId = row->RewardId,
                          .reward = collection.GetTotalDollCollectionRewardValue(dollId),
                          .tableRewardCount = row->RewardCount,
                          .canLevelUp = collection.CanLevelUpDollCollectionLevel(dollId)});
}

// The checks run from the broadest to the narrowest, and each failure shows one notice and changes
// nothing. The lock check shows its own notice, so that branch just returns.
void UIDollCollectionPanelSlot::OnRewardBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::DOLL_VIEW, /*showNotice=*/true)) {
        return;
    }
    DollCollectionRules& collection = Player().DollCollection();
    if (!collection.HasDollCollection(DollId)) {
        UINoticeManager::ShowDefaultNotice(NOT_COLLECTED_TEXT);
        return;
    }
    // Exactly the full amount is enough: with a maximum of 5, 4 experience is refused and 5 goes
    // on to the level-up.
    if (collection.GetUserDollCollectionExp(DollId) < GameVariables::MaxDollCollectionExp) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_EXP_TEXT);
        return;
    }
    // This is the step that changes the player's data; an empty result means it was refused, and
    // then no reward is announced.
    const std::optional<CollectionReward> reward = collection.LevelUpDollCollectionLevel(DollId);
    if (!reward) {
        UINoticeManager::ShowDefaultNotice(LEVEL_UP_REFUSED_TEXT);
        return;
    }

    IconNotices::ShowItemNotice(reward->itemId, reward->count, Localization::Dev(LEVELLED_UP_TEXT));
    // Has to follow the level-up, because the collection's stat depends on the level and the power
    // would otherwise be computed from the old one.
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Called through a copy because the callback refreshes the list, which can fill this very slot
    // again and replace onLevelUp while it is still running.
    if (const std::function<void()> callback = onLevelUp) {
        callback();
    }
}

REGISTER_COMPONENT(UIDollCollectionPanel);

void UIDollCollectionPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CollectionStatListView", CollectionStatListView);
    b("SlotListView", SlotListView);
    b("EmptyStatText", EmptyStatText);
}

void UIDollCollectionPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // The vector holds pointers into the table, not copies, so the table's rows have to stay in
    // place while the panel lives. Later refreshes reorder these entries but never add or remove
    // one.
    for (const DollCollectionInfoData& row : TableManager::DollCollectionInfoTable().Values()) {
        sortedDollCollectionDataList.push_back(&row);
    }
    CollectionStatListView->Init<UIDefaultStatSlot>(this, &UIDollCollectionPanel::OnUpdateStat,
                                                    &UIDollCollectionPanel::OnGetStatCount);
    SlotListView->Init<UIDollCollectionPanelSlot>(this, &UIDollCollectionPanel::OnUpdateSlot,
                                                  &UIDollCollectionPanel::OnGetSlotCount);
}

void UIDollCollectionPanel::SetUI() {
    RefreshUI(true);
}

void UIDollCollectionPanel::Redraw() {
    RefreshUI(/*reset=*/false);
}

// Both vectors have to be ready before the lists refresh, since OnUpdateStat and OnUpdateSlot read
// them by index. With reset false the lists keep their scroll position.
void UIDollCollectionPanel::RefreshUI(bool reset) {
    SortDolls();
    sortedStatList.clear();
    for (const auto& [type, value] : Player().DollCollection().GetDollCollectionTotalStatMap()) {
        sortedStatList.push_back({type, value});
    }
    CollectionStatListView->Refresh(reset);
    SlotListView->Refresh(reset);
    EmptyStatText->SetActive(sortedStatList.empty());
}

void UIDollCollectionPanel::SortDolls() {
    const DollCollectionRules& collection = Player().DollCollection();
    // Dolls ready to level up come first, then lower grades, then lower ids. A ready doll of grade
    // 3 thus stands before unready ones of grades 1 and 2, which follow in that order. Ids break
    // the last tie, so the order doesn't depend on how the list was sorted before.
    std::ranges::stable_sort(sortedDollCollectionDataList,
                             [&](const DollCollectionInfoData* a, const DollCollectionInfoData* b) {
                                 const bool canA = collection.CanLevelUpDollCollectionLevel(a->DollId);
                                 const bool canB = collection.CanLevelUpDollCollectionLevel(b->DollId);
                                 if (canA != canB) {
                                     return canA;
                                 }
                                 const int gradeA = TableManager::DollInfoTable()[a->DollId].Grade;
                                 const int gradeB = TableManager::DollInfoTable()[b->DollId].Grade;
                                 if (gradeA != gradeB) {
                                     return gradeA < gradeB;
                                 }
                                 return a->DollId < b->DollId;
                             });
}

void UIDollCollectionPanel::OnUpdateStat(int index, UIDefaultStatSlot& row) {
    const StatData& stat = sortedStatList[index];
    row.SetUI(CommonUI::GetStatValueText(stat.Type, stat.Value));
}

void UIDollCollectionPanel::OnUpdateSlot(int index, UIDollCollectionPanelSlot& row) {
    const int64_t dollId = sortedDollCollectionDataList[index]->DollId;
    // Captures the doll's id rather than the index, because the sort after a level-up can put
    // another doll at that index.
    row.SetUI(dollId, Callback(this, [this, dollId] { AfterLevelUp(dollId); }));
}

// The doll may have moved down the list: the flash marks it where it stands now.
void UIDollCollectionPanel::AfterLevelUp(int64_t dollId) {
    // Comes before the search, as it re-sorts the list and the old position may no longer hold.
    RefreshUI(false);
    const auto at = std::ranges::find(sortedDollCollectionDataList, dollId, &DollCollectionInfoData::DollId);
    const int index = static_cast<int>(at - sortedDollCollectionDataList.begin());
    // The index may have no row to give, and then the flash is skipped.
    if (UIDollCollectionPanelSlot* row = SlotListView->GetItem<UIDollCollectionPanelSlot>(index)) {
        row->ShowFx();
    }
}

void UIDollCollectionPanel::OnOpen() {
    OnMaximize();
}

// OnOpen comes here too, so opening the panel and returning to it show the same bar. The bar may
// not exist, hence the test.
void UIDollCollectionPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::DOLL_COLLECTION);
    }
}

void UIDollCollectionPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// Hides the bar just as minimizing does, so it doesn't outlast the panel.
void UIDollCollectionPanel::OnClose() {
    OnMinimize();
}

namespace DollCollectionScreens {

bool HasDollCollectionPanel() {
    return true;
}

void ShowDollCollectionPanel() {
    // The push can yield no panel. The refresh is needed because OnOpen only handles the top bar
    // and leaves the lists unfilled.
    if (Ref<UIDollCollectionPanel> panel = PushPanel<UIDollCollectionPanel>()) {
        panel->RefreshUI(true);
    }
}

}  // namespace DollCollectionScreens

}  // namespace ember
