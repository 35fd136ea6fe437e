/*
 * Shows the book of skill stone kinds and raises their collection levels, one by one or all
 * together. The panel filters and orders the kinds for the chosen tab, and its list fills reused
 * slots from that order by index. A slot asks the collection rules to level up, then calls back so
 * that the panel sorts again and flashes the entry. The rules hold levels and experience; the
 * slots and the panel keep only ids, table rows and the chosen tab.
 */
#include "screens/skill_stones/UISkillStoneCollectionPanel.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId LEVELLED_UP_TEXT{9488};
constexpr TextId NOT_COLLECTED_TEXT{9709};
constexpr TextId NOT_ENOUGH_EXP_TEXT{9607};
constexpr TextId LEVEL_UP_REFUSED_TEXT{9576};
constexpr TextId NOTHING_TO_LEVEL_UP_TEXT{9891};
constexpr TextId NOTHING_LEVELLED_UP_TEXT{9480};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// Gives null for an id without a row, which callers have to check.
const SkillStoneInfoData* StoneOf(int64_t stoneId) {
    return TableManager::SkillStoneInfoTable().GetValue(stoneId);
}

}  // namespace

REGISTER_COMPONENT(UISkillStoneCollectionPanelSlot);
REGISTER_COMPONENT(UISkillStoneCollectionPanel);

// One kind

void UISkillStoneCollectionPanelSlot::Bind(Bindings& b) {
    UICollectionEntrySlot::Bind(b);
    b("SkllStoneImage", SkllStoneImage);
    b.Handler("OnRewardBtnClick", &UISkillStoneCollectionPanelSlot::OnRewardBtnClick);
}

void UISkillStoneCollectionPanelSlot::SetUI(int64_t skillStoneId, std::function<void()> newOnLevelUp) {
    SkillStoneId = skillStoneId;
    onLevelUp = std::move(newOnLevelUp);
    const SkillStoneInfoData* stone = StoneOf(SkillStoneId);
    const SkillStoneCollectionInfoData* row =
        TableManager::SkillStoneCollectionInfoTable().GetValue(SkillStoneId);
    // Both rows are needed: the stone's gives the picture and the grade, the collection's gives
    // the reward.
    if (!stone || !row) {
        return;
    }

    const SkillStoneCollectionRules& collection = Player().SkillStoneCollection();
    // One level feeds both the experience needed and the stat, so the two always describe the same
    // step.
    const int level = collection.GetSkillStoneCollectionLevel(SkillStoneId);
    ShowEntry(SkllStoneImage, {.id = SkillStoneId,
                               .atlas = ResourceType::ATLAS_PUBLIC,
                               .sprite = stone->ResName,
                               .collected = collection.HasSkillStoneCollection(SkillStoneId),
                               .grade = stone->Grade,
                               .level = level,
                               .name = CommonUI::GetSkillStoneName(SkillStoneId),
                               .exp = collection.GetSkillStoneCollectionExp(SkillStoneId),
                               .needed = SkillStoneCollectionRules::GetSkillStoneCollectionMaxExp(level),
                               .stat = collection.GetSkillStoneCollectionStatData(SkillStoneId, level),
                               .rewardId = row->RewardId,
                               .reward = collection.GetTotalSkillStoneCollectionRewardValue(SkillStoneId),
                               .tableRewardCount = row->RewardCount,
                               .canLevelUp = collection.CanLevelUpSkillStoneCollectionLevel(SkillStoneId)});
}

// The checks run from the plainest reason to the last, so that the player gets the notice that
// fits. Experience equal to the need is enough: with 10 needed, 9 is turned away and 10 goes on.
void UISkillStoneCollectionPanelSlot::OnRewardBtnClick() {
    SkillStoneCollectionRules& collection = Player().SkillStoneCollection();
    if (!collection.HasSkillStoneCollection(SkillStoneId)) {
        UINoticeManager::ShowDefaultNotice(NOT_COLLECTED_TEXT);
        return;
    }
    const int level = collection.GetSkillStoneCollectionLevel(SkillStoneId);
    if (collection.GetSkillStoneCollectionExp(SkillStoneId) <
        SkillStoneCollectionRules::GetSkillStoneCollectionMaxExp(level)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_EXP_TEXT);
        return;
    }
    // The rules can still refuse after both checks; an empty result means no reward to announce.
    const std::optional<CollectionReward> reward = collection.LevelUpSkillStoneCollectionLevel(SkillStoneId);
    if (!reward) {
        UINoticeManager::ShowDefaultNotice(LEVEL_UP_REFUSED_TEXT);
        return;
    }
    IconNotices::ShowItemNotice(reward->itemId, reward->count, Localization::Dev(LEVELLED_UP_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Called through a copy, because the callback redraws the list, which may call SetUI on this
    // very slot and replace onLevelUp while it is running.
    if (const std::function<void()> callback = onLevelUp) {
        callback();
    }
}

// The book

UISkillStoneCollectionPanel::UISkillStoneCollectionPanel()
    : UICollectionBookPanel(TopBarType::SKILL_STONE_COLLECTION_PANEL) {}

void UISkillStoneCollectionPanel::Bind(Bindings& b) {
    UICollectionBookPanel::Bind(b);
    b.Handler("OnTabBtnClick", &UISkillStoneCollectionPanel::OnTabBtnClick);
    b.Handler("OnLevelUpAllBtnClick", &UISkillStoneCollectionPanel::OnLevelUpAllBtnClick);
}

void UISkillStoneCollectionPanel::OnCreate() {
    // The base class goes first, as the list initialised below belongs to it.
    UICollectionBookPanel::OnCreate();
    SlotListView->Init<UISkillStoneCollectionPanelSlot>(this, &UISkillStoneCollectionPanel::OnUpdateSlot,
                                                        &UISkillStoneCollectionPanel::OnGetSlotCount);
}

void UISkillStoneCollectionPanel::SetUI(SkillStoneType type) {
    // The tab is set before the refresh, which filters by it, and a new tab starts its list from
    // the top.
    SetTabType(type);
    RefreshUI(true);
}

void UISkillStoneCollectionPanel::SetTabType(SkillStoneType type) {
    curTabType = type;
    // The type's number is the button's position, and OnTabBtnClick casts the position back, so
    // the buttons must stand in the order of the enum.
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

void UISkillStoneCollectionPanel::OnTabBtnClick(int index) {
    SetUI(static_cast<SkillStoneType>(index));
}

void UISkillStoneCollectionPanel::RefreshUI(bool reset) {
    // Sorted before the lists are shown, since the slots read the sorted list by index.
    SortKinds();
    std::vector<StatData> stats;
    // These totals cover the whole collection, whichever tab is chosen.
    for (const auto& [type, value] : Player().SkillStoneCollection().GetSkillStoneCollectionTotalStatMap()) {
        stats.push_back({.Type = type, .Value = value});
    }
    ShowLists(std::move(stats), reset);
}

void UISkillStoneCollectionPanel::SortKinds() {
    const SkillStoneCollectionRules& collection = Player().SkillStoneCollection();
    std::vector<BookEntry<SkillStoneCollectionInfoData>> entries;
    for (const auto& [stoneId, row] : TableManager::SkillStoneCollectionInfoTable()) {
        const SkillStoneInfoData* stone = StoneOf(stoneId);
        // NONE lets every kind through, even one without a stone row. Under a definite type such a
        // kind is left out, as its type is unknown.
        if (curTabType != SkillStoneType::NONE && (!stone || stone->StoneType != curTabType)) {
            continue;
        }
        // The entry carries what InBookOrder sorts by: whether the kind can level up, its grade
        // and its id, with zeros where the stone row is missing. Only a pointer to the table's row
        // is kept, not a copy.
        entries.push_back({&row, collection.CanLevelUpSkillStoneCollectionLevel(stoneId),
                           stone ? stone->Grade : 0, stone ? stone->Id : 0});
    }
    sortedSkillStoneCollectionDataList = InBookOrder(std::move(entries));
}

void UISkillStoneCollectionPanel::OnUpdateSlot(int index, UISkillStoneCollectionPanelSlot& slot) {
    const int64_t stoneId = sortedSkillStoneCollectionDataList[index]->SkillStoneId;
    // The id is captured and not the index, which may belong to another stone once the list has
    // been sorted again.
    slot.SetUI(stoneId, Callback(this, [this, stoneId] { AfterLevelUp(stoneId); }));
}

// The stone may have moved down the list: the flash marks it where it stands now.
void UISkillStoneCollectionPanel::AfterLevelUp(int64_t stoneId) {
    // Has to come before the search, as it builds the new order. A stone that stood at 0 and now
    // stands at 6 is flashed at 6.
    RefreshUI(false);
    const auto at = std::ranges::find(sortedSkillStoneCollectionDataList, stoneId,
                                      &SkillStoneCollectionInfoData::SkillStoneId);
    FlashEntry(static_cast<int>(at - sortedSkillStoneCollectionDataList.begin()));
}

void UISkillStoneCollectionPanel::OnLevelUpAllBtnClick() {
    // The lock check shows its own notice, so nothing more is said here.
    if (Player().Contents().IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, /*showNotice=*/true)) {
        return;
    }
    SkillStoneCollectionRules& collection = Player().SkillStoneCollection();
    // A total reward of 0 means that no kind is ready, which gets a different notice from a
    // level-up that was tried and gave nothing.
    if (collection.TotalSkillStoneCollectionRewardValue() <= 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_LEVEL_UP_TEXT);
        return;
    }
    const std::optional<CollectionReward> reward = collection.LevelUpSkillStoneCollectionLevelAll();
    if (!reward) {
        UINoticeManager::ShowDefaultNotice(NOTHING_LEVELLED_UP_TEXT);
        return;
    }
    // One notice announces the reward of the whole run. Battle power is updated once after it, and
    // the list is then sorted again in place without flashing an entry.
    IconNotices::ShowItemNotice(reward->itemId, reward->count, Localization::Dev(LEVELLED_UP_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

}  // namespace ember
