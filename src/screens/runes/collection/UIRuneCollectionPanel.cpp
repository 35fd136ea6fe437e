/*
 * Fills the rune collection window from the collection table and the player's collection rules.
 * Choosing a tab, levelling one entry and levelling all of them end in RefreshUI, which rebuilds
 * the sorted list of rows and then has the base class show it with the stat totals. Cards are
 * filled by their index in that list, so it has to be current before they are drawn. A card levels
 * itself up and reports back through a callback, while the button for all calls the rules from
 * here.
 */
#include "screens/runes/collection/UIRuneCollectionPanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/collection/UIRuneCollectionPanelSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId LEVELLED_UP_TEXT{9488};
constexpr TextId NOTHING_TO_LEVEL_UP_TEXT{9891};
constexpr TextId NOTHING_LEVELLED_UP_TEXT{9480};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// Gives 0 when the rune table has no such rune, so the entry can still be sorted.
int GradeOf(const RuneCollectionInfoData& entry) {
    const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(entry.RuneId);
    return rune ? rune->Grade : 0;
}

}  // namespace

REGISTER_COMPONENT(UIRuneCollectionPanel);

UIRuneCollectionPanel::UIRuneCollectionPanel() : UICollectionBookPanel(TopBarType::RUNE_COLLECTION) {}

void UIRuneCollectionPanel::Bind(Bindings& b) {
    UICollectionBookPanel::Bind(b);
    b.Handler("OnTabBtnClick", &UIRuneCollectionPanel::OnTabBtnClick);
    b.Handler("OnLevelUpAllBtnClick", &UIRuneCollectionPanel::OnLevelUpAllBtnClick);
}

void UIRuneCollectionPanel::OnCreate() {
    UICollectionBookPanel::OnCreate();
    SlotListView->Init<UIRuneCollectionPanelSlot>(this, &UIRuneCollectionPanel::OnUpdateSlot,
                                                  &UIRuneCollectionPanel::OnGetSlotCount);
}

void UIRuneCollectionPanel::SetUI(RuneType type) {
    curTabType = type;
    // The value of the type doubles as the tab's index, and OnTabBtnClick casts it back, so the
    // tabs have to stand in the order of RuneType.
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
    RefreshUI(true);
}

void UIRuneCollectionPanel::OnTabBtnClick(int index) {
    SetUI(static_cast<RuneType>(index));
}

// The lists

void UIRuneCollectionPanel::RefreshUI(bool reset) {
    SortEntries();
    ShowLists(Player().RuneCollection().GetRuneCollectionTotalStatMap().Entries(), reset);
}

void UIRuneCollectionPanel::SortEntries() {
    const RuneCollectionRules& collection = Player().RuneCollection();
    std::vector<BookEntry<RuneCollectionInfoData>> entries;
    for (const auto& [runeId, row] : TableManager::RuneCollectionInfoTable()) {
        const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(runeId);
        // NONE lets every entry through, even one whose rune is not in the rune table. Under
        // another type such an entry is dropped, as its kind can't be known.
        if (curTabType != RuneType::NONE && (!rune || rune->RuneType != curTabType)) {
            continue;
        }
        entries.push_back({&row, collection.CanLevelUpRuneCollectionLevel(runeId), GradeOf(row), row.RuneId});
    }
    sortedRuneCollectionData = InBookOrder(std::move(entries));
}

void UIRuneCollectionPanel::OnUpdateSlot(int index, UIRuneCollectionPanelSlot& card) {
    const int64_t runeId = sortedRuneCollectionData[index]->RuneId;
    // The callback holds the rune's id and not the index, because the refresh after a level-up
    // sorts again and the index may then belong to another rune.
    card.SetUI(runeId, Callback(this, [this, runeId] { AfterLevelUp(runeId); }));
}

// The rune may have moved down the list: the flash marks it where it stands now.
void UIRuneCollectionPanel::AfterLevelUp(int64_t runeId) {
    // Must come before the search, which would otherwise find the position in the old order.
    RefreshUI(false);
    const auto at = std::ranges::find(sortedRuneCollectionData, runeId, &RuneCollectionInfoData::RuneId);
    FlashEntry(static_cast<int>(at - sortedRuneCollectionData.begin()));
}

// Levelling all up

void UIRuneCollectionPanel::OnLevelUpAllBtnClick() {
    RuneCollectionRules& collection = Player().RuneCollection();
    // With no reward waiting, the click ends here with its own notice and the rules are not asked
    // to change anything.
    if (collection.TotalRuneCollectionRewardValue() <= 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_LEVEL_UP_TEXT);
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardValue;
    // The call can still refuse, so the reward's id and amount are read only after it returns
    // true.
    if (!collection.LevelUpRuneCollectionLevelAll(rewardId, rewardValue)) {
        UINoticeManager::ShowDefaultNotice(NOTHING_LEVELLED_UP_TEXT);
        return;
    }
    IconNotices::ShowItemNotice(rewardId, rewardValue, Localization::Dev(LEVELLED_UP_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

void OpenRuneCollection(std::function<void()> onClose) {
    // The panel may come back null, and then there is nothing to fill. Otherwise it starts on
    // NONE, which lists all kinds.
    if (Ref<UIRuneCollectionPanel> panel =
            PushPanel<UIRuneCollectionPanel>({}, {.onClose = std::move(onClose)})) {
        panel->SetUI(RuneType::NONE);
    }
}

}  // namespace ember
