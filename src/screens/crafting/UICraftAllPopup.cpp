/*
 * Works out how many pieces of equipment the user's materials allow, shows what upgrading them
 * will cost, and makes them in one go. Redraw sorts the craftable items by the chosen filter, and
 * Plan then deals out materials and inventory room in that order, so the filter decides who gets
 * scarce materials. CraftAllRun carries out the list that the last Plan left, then plans again
 * because the bag has changed. A new target or filter must therefore be followed by Redraw, or the
 * costs and the list no longer match what is shown.
 */
#include "screens/crafting/UICraftAllPopup.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TARGET_UPGRADE_TEXT{10331};
constexpr TextId INVENTORY_FULL_TEXT{10248};
constexpr TextId NOT_ENOUGH_COST_TEXT{22362};
constexpr TextId NOTHING_TO_MAKE_TEXT{22322};
constexpr TextId MADE_TEXT{22297};
constexpr TextId MADE_PART_TEXT{941037};
constexpr TextId REACHED_UPGRADE_TEXT{9628};
constexpr TextId RESULT_TITLE_TEXT{9998};
constexpr TextId RESULT_DESC_TEXT{10229};

/// The highest target opens at this level, with its tab.
constexpr int HIGH_LEVEL = 1000;
constexpr int HIGH_TARGET = 11;
constexpr int DEFAULT_TARGET = 10;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int ALWAYS = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// An item without a row counts as grade 0, which puts it at the end of the descending sort.
int GradeOf(int64_t itemId) {
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(itemId);
    return row ? row->Grade : 0;
}

/// What the plan still may take: pieces of an item at one upgrade, and the counts of other items.
class Stock {
public:
    // The first request reads the user's count; later ones return the same entry by reference, so
    // what Plan subtracts stays subtracted. If 6 pieces are held and one item takes 4, the next
    // item finds 2. The user's own data is not touched.
    Decimal& Pieces(int64_t itemId, int upgrade) {
        const auto key = std::make_pair(itemId, upgrade);
        if (!pieces.contains(key)) {
            // Locked pieces are left out of the count, so the plan does not spend them.
            pieces[key] = Decimal(User().Manufacture().GetUnlockedEquipmentCountById(itemId, upgrade));
        }
        return pieces[key];
    }

    Decimal& Items(int64_t itemId) {
        if (!items.contains(itemId)) {
            items[itemId] = User().Items().GetItemCount(itemId);
        }
        return items[itemId];
    }

private:
    std::map<std::pair<int64_t, int>, Decimal> pieces;
    std::map<int64_t, Decimal> items;
};

/// The material slots that each take a piece of equipment.
int PieceMaterialCount(const ManufactureRules::Materials& materials) {
    // Counts slots, not amounts: two slots that name the same item count as two, and a slot's own
    // count is ignored, just as Plan takes one piece for each slot.
    return static_cast<int>(std::ranges::count_if(materials, [](const ManufactureRules::Material& material) {
        return material.itemId != 0 && TableManager::ItemInfoTable().TryGetValue(material.itemId) &&
               User().Equipment().IsEquipmentItemType(material.itemId);
    }));
}

}  // namespace

REGISTER_COMPONENT(UICraftAllPopup);

void UICraftAllPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("UnobtainedCheckObj", UnobtainedCheckObj);
    b("MaterialsCheckObj", MaterialsCheckObj);
    b("SelectGradeCheckObj", SelectGradeCheckObj);
    b("SelectGradeGroup", SelectGradeGroup);
    b("SelectGradeBtn", SelectGradeBtn);
    b("SelectGradeBtnText", SelectGradeBtnText);
    b("SelectViewObj", SelectViewObj);
    b("SelectUpgradeTab", SelectUpgradeTab);
    b("AutoUpgradingText", AutoUpgradingText);
    b("CostGoldImg", CostGoldImg);
    b("CostGoldText", CostGoldText);
    b("CostUpgradeStoneImg", CostUpgradeStoneImg);
    b("CostUpgradeStoneText", CostUpgradeStoneText);
    b.Handler("OnUnobtainedToggleBtnClick", &UICraftAllPopup::OnUnobtainedToggleBtnClick);
    b.Handler("OnMaterialsToggleBtnClick", &UICraftAllPopup::OnMaterialsToggleBtnClick);
    b.Handler("OnSelectGradeToggleBtnClick", &UICraftAllPopup::OnSelectGradeToggleBtnClick);
    b.Handler("OpenSelectView", &UICraftAllPopup::OpenSelectView);
    b.Handler("OnSelectViewBtnClick", &UICraftAllPopup::OnSelectViewBtnClick);
    b.Handler("CraftAllRun", &UICraftAllPopup::CraftAllRun);
}

void UICraftAllPopup::Init() {
    if (init) {
        return;
    }
    init = true;
    // The buttons are bound in the template; the list of what can be made is taken once.
    for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
        // Hidden recipes, recipes whose item has no row and items that are not equipment are
        // dropped here, so the sorting and the plan need not check for them.
        if (row.Show && item && IsEquipmentItemType(item->Type)) {
            cachedManufactureDataList.push_back(id);
        }
    }
}

void UICraftAllPopup::OnOpen() {
    Init();
    SetAutoUpgrade(true);
    AutoUpgradingText->SetText("");
    // The target is set before the filter because SetFilter redraws, and the costs are worked out
    // from the target. Each opening goes back to the default target and filter.
    SetTarget(IsHighLevel() ? HIGH_TARGET : DEFAULT_TARGET);
    SetFilter(CraftFilter::UnobtainedFirst);
}

void UICraftAllPopup::SetAutoUpgrade(bool active) {
    autoUpgrade = active;
    SelectGradeCheckObj->SetActive(false);
    SelectGradeGroup->SetActive(false);
}

void UICraftAllPopup::OpenSelectView() {
    SelectViewObj->SetActive(true);
}

void UICraftAllPopup::OnSelectViewBtnClick(int upgrade) {
    SetTarget(upgrade);
    // The costs are those of the target that the button names.
    Redraw();
}

// Closes the selection and stores the target without planning again; the caller has to see to
// that, as OnOpen does through SetFilter.
void UICraftAllPopup::SetTarget(int upgrade) {
    SelectViewObj->SetActive(false);
    targetUpgradeValue = upgrade;
    SelectGradeBtnText->SetText(Localization::Dev(TARGET_UPGRADE_TEXT, upgrade));
}

// Planning

void UICraftAllPopup::SetFilter(CraftFilter filter) {
    craftFilter = filter;
    // Both marks go out first, since SortByFilter only lights the chosen one.
    UnobtainedCheckObj->SetActive(false);
    MaterialsCheckObj->SetActive(false);
    Redraw();
}

bool UICraftAllPopup::IsHighLevel() {
    return User().Character().GetUserLevel() >= HIGH_LEVEL;
}

void UICraftAllPopup::ShowHighTab() {
    // The tabs are indexed by upgrade value, so a template with no tab for the high target is left
    // alone.
    if (HIGH_TARGET < static_cast<int>(SelectUpgradeTab.size())) {
        SelectUpgradeTab[HIGH_TARGET]->GetNode().SetActive(IsHighLevel());
    }
}

void UICraftAllPopup::Redraw() {
    // A level won in the fight behind offers the high target at once; the target chosen stays.
    ShowHighTab();
    SortByFilter();
    Plan();
    ShowCosts();
}

void UICraftAllPopup::SortByFilter() {
    if (craftFilter == CraftFilter::UnobtainedFirst) {
        UnobtainedCheckObj->SetActive(true);
        // Items that lack the most collection entries come first. The list itself is reordered,
        // and items with equal counts may change places, as this sort is not stable.
        std::ranges::sort(cachedManufactureDataList, std::greater<>(),
                          [this](int64_t id) { return UnobtainedCnt(id); });
    } else {
        MaterialsCheckObj->SetActive(true);
        std::ranges::sort(cachedManufactureDataList, std::greater<>(), GradeOf);
    }
}

// Counts the upgrade values of an item that the collection still lacks and that the user cannot
// register right now either. If four values are valid, one is registered and one could be
// registered now, the result is 2.
int UICraftAllPopup::UnobtainedCnt(int64_t itemId) const {
    const CollectionRules& collection = User().Collection();
    int count = 0;
    for (int upgrade = 0; upgrade <= GameVariables::MaxCollectionUpgradeLevel; ++upgrade) {
        if (CollectionRules::IsValidCollectionItemUpgradeValue(upgrade) &&
            !collection.IsRegisteredCollection(itemId, upgrade) &&
            !collection.CanRegisterCollection(itemId, upgrade)) {
            ++count;
        }
    }
    return count;
}

// Goes through the items once in sorted order and gives each as many copies as stock and room
// allow, with nothing held back for later items. The copies planned are not added to the stock, so
// no item counts on a piece that this same run would make.
void UICraftAllPopup::Plan() {
    createList.clear();
    totalGold = Decimal();
    totalUpgradeStone = Decimal();
    User().Manufacture().MakeUpgradeMap();
    Stock stock;
    // A copy takes a place in the inventory and frees one for each piece it is made of.
    const EquipmentRules& equipment = User().Equipment();
    // Held at zero when the user already has more than the maximum, so that the limit below never
    // starts out negative.
    Decimal room(std::max(equipment.GetMaxEquipmentCount() - equipment.GetTotalEquipmentCount(), 0));
    for (const int64_t itemId : cachedManufactureDataList) {
        const ManufactureRules::Materials materials = ManufactureRules::GetManufactureMaterials(itemId);
        // No material yet limits the copies.
        std::optional<Decimal> copies;
        // The material that allows the fewest copies decides. Offers may be fractions here: 7 held
        // at 2 a copy offers 3.5, which is cut to 3 further down.
        for (const ManufactureRules::Material& material : materials) {
            if (material.itemId == 0 || !TableManager::ItemInfoTable().TryGetValue(material.itemId)) {
                continue;
            }
            // Each copy uses one piece of an equipment material, whatever the row's count.
            const Decimal offer = User().Equipment().IsEquipmentItemType(material.itemId)
                                      ? stock.Pieces(material.itemId, material.upgrade)
                                      : stock.Items(material.itemId) / Decimal(material.count);
            copies = copies ? std::min(*copies, offer) : offer;
            // Nothing can raise the minimum above zero again, so the other materials need no look.
            if (offer == Decimal()) {
                break;
            }
        }
        // A recipe without a single usable material has no limit at all; it is skipped rather than
        // made without end.
        if (!copies) {
            continue;
        }
        // The net places one copy takes: 1 when made from no pieces, 0 when made from one, and -2
        // when made from three.
        const int growth = 1 - PieceMaterialCount(materials);
        // Only a copy that takes up more places than it frees is limited by the room; the others
        // fit even into a full inventory.
        if (growth > 0) {
            copies = std::min(*copies, room / Decimal(growth));
        }
        const Decimal count = Truncate(std::max(*copies, Decimal()));
        if (count <= Decimal()) {
            continue;
        }
        // A negative growth gives places back to the items that follow: with room for 10, four
        // copies at -2 each leave 18.
        room -= count * Decimal(growth);
        // Taken off only now that the final count is known, and by the same rules as the offers
        // above, so that later items see what is really left.
        for (const ManufactureRules::Material& material : materials) {
            if (material.itemId == 0 || !TableManager::ItemInfoTable().TryGetValue(material.itemId)) {
                continue;
            }
            if (User().Equipment().IsEquipmentItemType(material.itemId)) {
                stock.Pieces(material.itemId, material.upgrade) -= count;
            } else {
                stock.Items(material.itemId) -= count * Decimal(material.count);
            }
        }
        createList.emplace_back(itemId, count.ToInt64());
        const Decimal target(targetUpgradeValue);
        // Every level of an item costs the same gold and one stone. Three copies to target 10 at
        // 500 gold a level add 15000 gold and 30 stones.
        totalGold += target * Decimal(EquipmentUpgradeRules::GetEquipmentUpgradeCost(itemId)) * count;
        totalUpgradeStone += target * count;
    }
}

void UICraftAllPopup::ShowCosts() {
    CommonUI::SetCostImage(CostGoldImg, GameVariables::GoldItemId);
    CommonUI::SetCostText(CostGoldText, totalGold);
    CommonUI::SetCostImage(CostUpgradeStoneImg, GameVariables::UpgradeStoneItemId);
    CommonUI::SetCostText(CostUpgradeStoneText, totalUpgradeStone);
}

// Running

void UICraftAllPopup::CraftAllRun() {
    // The refusals come before anything is made, so a run that stops here has spent nothing and
    // the plan stays as it was.
    if (User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        return;
    }
    if (User().StageRewards().IsInventoryFull(Localization::Dev(INVENTORY_FULL_TEXT))) {
        return;
    }
    // The check is on the totals for the whole plan; if either cost falls short, no part of the
    // list is made.
    if (!User().Items().CheckItemEnough(GameVariables::GoldItemId, totalGold) ||
        !User().Items().CheckItemEnough(GameVariables::UpgradeStoneItemId, totalUpgradeStone)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_COST_TEXT);
        return;
    }
    const int upgrade = autoUpgrade ? targetUpgradeValue : 0;
    // Indexed by upgrade value, with zero included: a target of 10 needs 11 entries.
    std::vector<int> reached(targetUpgradeValue + 1, 0);
    std::vector<SummonData> made;
    int64_t total = 0;
    int64_t madeCount = 0;
    for (const auto& [itemId, count] : createList) {
        total += count;
        // Fresh for each item, so that the tallies of one item are not added again with the next.
        ManufactureRules::BulkResult result;
        // An item that cannot be made is passed over and the run goes on. Its count is already in
        // the total, which is how ShowMadeNotice can tell a partial run from a full one.
        if (User().Manufacture().ManufactureUpgradeItem(itemId, count, upgrade, result)) {
            made.insert(made.end(), result.summons.begin(), result.summons.end());
            madeCount += count;
        }
        // Bounded by both lists, since the result may hold fewer or more levels than the target
        // asks for.
        for (size_t u = 0; u < reached.size() && u < result.upgrades.size(); ++u) {
            reached[u] += result.upgrades[u];
        }
    }
    // The total is what the plan promised, so this is the case of an empty list.
    if (total < 1) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_MAKE_TEXT);
        return;
    }
    if (madeCount < 1) {
        // The bag changed since the plan: nothing of it could be made.
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_MAKE_TEXT);
        // Setting the same filter again rebuilds the list and the costs from the bag as it is now.
        SetFilter(craftFilter);
        return;
    }
    // Reached only when at least one item was made, so a run without effect sends no save.
    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {LocalSaveDataType::ITEM});
    if (autoUpgrade) {
        std::string lines;
        // The highest upgrade is listed first. Values that no piece reached get no line, and
        // pieces left at zero are not mentioned.
        for (int u = targetUpgradeValue; u >= 1; --u) {
            if (reached[u] != 0) {
                lines += (lines.empty() ? "" : "\n") + Localization::Dev(REACHED_UPGRADE_TEXT, u, reached[u]);
            }
        }
        AutoUpgradingText->SetText(lines);
    }
    ShowMadeNotice(madeCount, total);
    if (!made.empty()) {
        ShowResults(made);
    }
    // The materials are spent, so the old list must not be run again; this plans from what is
    // left.
    SetFilter(craftFilter);
}

void UICraftAllPopup::ShowMadeNotice(int64_t made, int64_t planned) {
    if (made == planned) {
        UINoticeManager::ShowDefaultNotice(MADE_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(MADE_PART_TEXT, made, planned));
    }
}

void UICraftAllPopup::ShowResults(const std::vector<SummonData>& made) {
    // By item in the order they first came, and within an item by upgrade in the same way.
    std::vector<DropItemData> groups;
    // Groups of one item always stand side by side. The walk starts at the item's first group and
    // stops at the same upgrade or just behind its last group, where a new one goes in. A at 1, B
    // at 1, A at 2 and A at 1 give two of A at 1, then A at 2, then B at 1.
    for (const SummonData& piece : made) {
        const auto sameItem = [&](const DropItemData& d) { return d.ItemId == piece.Id; };
        const auto firstOfItem = std::ranges::find_if(groups, sameItem);
        auto lastOfItem = firstOfItem;
        while (lastOfItem != groups.end() && sameItem(*lastOfItem)) {
            if (lastOfItem->Upgrade == piece.Upgrade) {
                break;
            }
            ++lastOfItem;
        }
        if (lastOfItem != groups.end() && sameItem(*lastOfItem)) {
            lastOfItem->ItemCount += piece.Count;
        } else {
            // For an item not met before, the position is the end of the list, so it goes in last.
            groups.insert(lastOfItem,
                          DropItemData(piece.Id, piece.Upgrade, piece.Count, MailType::Normal, 0));
        }
    }
    // The panel may fail to open; the pieces are made and saved by then, so only the display is
    // lost.
    if (const Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetItemUI(groups, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                         RESULT_DELAY_SECONDS, /*showFx=*/true, /*isNewEvent=*/true);
    }
}

void UICraftAllPopup::OnBackBtnClick() {
    // Back closes the open target selection first; a second press closes the popup.
    if (SelectViewObj->ActiveSelf()) {
        SelectViewObj->SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

namespace CraftingScreens {

void OpenCraftAllPopup(std::function<void()> onClose) {
    PushPanel<UICraftAllPopup>({}, {.onClose = std::move(onClose)});
}

}  // namespace CraftingScreens

}  // namespace ember
