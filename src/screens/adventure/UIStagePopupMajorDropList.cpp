/*
 * Fills a strip with the items of the one kind that a theme names as its major drop, and hides the
 * node when there is nothing to show. Gold and dark stone stand for one fixed item each; the other
 * kinds are filtered out of the drop groups of the theme's stages. The list view is tied to the
 * member vector in OnCreate, so SetUI rebuilds and sorts that vector before it refreshes the view.
 * A tap travels from the slot to the callback given to SetUI.
 */
#include "screens/adventure/UIStagePopupMajorDropList.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/OrderedSet.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

using enum ThemeMajorDropItemType;

constexpr TextId TITLE_TEXT{10062};

const ItemInfoData* ItemOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

/// The distinct items of the normal and the boss drops of every stage of the theme, that have a row.
std::vector<int64_t> DropsOfTheme(int64_t themeId) {
    // The set keeps an item that several stages drop from showing more than once.
    OrderedSet<int64_t> drops;
    const auto addGroup = [&](int64_t groupNo) {
        // A group number of 0 or less, or one without a group, becomes an empty vector, so the
        // loop below simply does nothing.
        const auto* group = groupNo > 0 ? TableManager::CachedDropInfoTable().GetValue(groupNo) : nullptr;
        for (const DropInfoData* drop : group ? *group : std::vector<const DropInfoData*>{}) {
            if (ItemOf(drop->ItemId)) {
                drops.Add(drop->ItemId);
            }
        }
    };
    if (const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId)) {
        for (const StageInfoData* stage : *stages) {
            addGroup(stage->DropItemGroupNo);
            addGroup(stage->BossDropItemGroupNo);
        }
    }
    return {drops.begin(), drops.end()};
}

bool IsBetween(int64_t itemId, int64_t first, int64_t last) {
    // Both ends belong to the range.
    return itemId >= first && itemId <= last;
}

bool Fits(ThemeMajorDropItemType kind, int64_t itemId) {
    // Dereferenced without a check: the ids come from DropsOfTheme, which keeps only those with an
    // item row. Another caller must make the same check first.
    const ItemInfoData& item = *ItemOf(itemId);
    switch (kind) {
        case MATERIAL:
            return item.Type == ItemType::MATERIAL;
        case SKILL_BOOK:
            return item.LinkType == ItemLinkType::SKILL_BOOK;
        case EQUIPMENT:
            return UserInfoManager::Instance().Equipment().IsEquipmentItemType(itemId);
        case RUNE_PARTS:
            // Just the two end ids are compared, so whatever id lies between them counts as this
            // kind. New items have to be numbered with that in mind.
            return IsBetween(itemId, GameVariables::BrokenRuneBoxId1, GameVariables::BrokenRuneBoxId6);
        case BOSS_HEART:
            return IsBetween(itemId, GameVariables::BossHeartId2, GameVariables::BossHeartId5);
        default:
            // A kind without a case fits no item, which leaves the list empty and the strip
            // hidden. GOLD and DARK_STONE do not come here, since SetUI handles them itself.
            return false;
    }
}

}  // namespace

REGISTER_COMPONENT(UIStagePopupMajorDropList);

void UIStagePopupMajorDropList::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ItemSlotListView", ItemSlotListView);
}

void UIStagePopupMajorDropList::OnCreate() {
    ItemSlotListView->Init<UIItemSlot>(this, &UIStagePopupMajorDropList::OnUpdateItem,
                                       &UIStagePopupMajorDropList::majorItemList);
}

void UIStagePopupMajorDropList::SetUI(int64_t themeId, std::function<void(int64_t)> onClick) {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    if (!theme || theme->MajorDropItemType == NONE) {
        GetNode().SetActive(false);
        return;
    }
    onItemClick = std::move(onClick);
    majorItemList.clear();
    const ThemeMajorDropItemType kind = theme->MajorDropItemType;
    if (kind == GOLD) {
        majorItemList.push_back(GameVariables::GoldItemId);
    } else if (kind == DARK_STONE) {
        majorItemList.push_back(GameVariables::DarkStoneId);
    } else {
        for (const int64_t itemId : DropsOfTheme(themeId)) {
            if (Fits(kind, itemId)) {
                majorItemList.push_back(itemId);
            }
        }
    }
    if (majorItemList.empty()) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    // Higher grade first, then lower id. Item 7 of grade 3, item 5 of grade 3 and item 9 of grade
    // 5 come out as 9, 5, 7.
    std::ranges::stable_sort(majorItemList, [](int64_t a, int64_t b) {
        const int gradeA = ItemOf(a) ? ItemOf(a)->Grade : 0;
        const int gradeB = ItemOf(b) ? ItemOf(b)->Grade : 0;
        return gradeA != gradeB ? gradeA > gradeB : a < b;
    });
    TitleText->SetText(Localization::Dev(TITLE_TEXT));
    ItemSlotListView->Refresh(true);
}

void UIStagePopupMajorDropList::OnUpdateItem(int index, UIItemSlot& slot) {
    // The index comes from the view and points into majorItemList, so the vector must not change
    // without a refresh after it.
    slot.SetUI(majorItemList[static_cast<size_t>(index)], 0,
               [this](UIItemSlot& tapped) { OnItemSlotClick(tapped); });
}

void UIStagePopupMajorDropList::OnItemSlotClick(UIItemSlot& slot) {
    if (onItemClick) {
        onItemClick(slot.ItemId());
    }
}

}  // namespace ember
