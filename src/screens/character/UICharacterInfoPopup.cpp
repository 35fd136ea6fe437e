/*
 * Draws the character sheet and its rows. Opening the sheet or tapping a tab goes through
 * SetTabType to DrawTab, which draws the header and then the chosen tab. Each tab fills its own
 * vector of rows before it refreshes its list view, which takes the count and the rows from that
 * vector through the callbacks set in OnCreate. The stat and currency tabs share one vector and
 * one list view, so each refills the vector from empty. Redraw takes the same path but keeps the
 * list's place.
 */
#include "screens/character/UICharacterInfoPopup.h"

#include <algorithm>
#include <cmath>

#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId POWER_TEXT{10756};
constexpr double COUNT_REFRESH_SECONDS = 1;
constexpr double PLAIN_VALUE_LIMIT = 1000;
// Grades run from 1 to this number, and a grade's image and text stand at grade - 1 in the slot's
// lists, so grade 6 uses entry 5.
constexpr int STAT_BOOK_GRADES = 6;
// Scales all four channels of a grade's colour, alpha included.
constexpr float GRADE_SHADE = 0.5f;

/// The totals on the first tab, in this order.
constexpr StatType LISTED_STATS[] = {
    StatType::ADD_MIN_POWER,
    StatType::ADD_MAX_POWER,
    StatType::MOD_SKILL_DMG,
    StatType::FINAL_DMG,
    StatType::ADD_ACC,
    StatType::ADD_EVA,
    StatType::ADD_HP,
    StatType::CRI_CHANCE,
    StatType::CRI_DMG,
    StatType::ATK_SPEED,
    StatType::MOVE_SPEED,
    StatType::DOUBLE_CHANCE,
    StatType::DOUBLE_CRITICAL_CHANCE,
    StatType::PENETRATION_CHANCE,
    StatType::PENETRATION_DAMAGE,
    StatType::ADD_FIRE_POWER,
    StatType::ADD_WATER_POWER,
    StatType::ADD_EARTH_POWER,
    StatType::ADD_WIND_POWER,
    StatType::DAMAGE_REDUCTION,
    StatType::GOLD_AMOUNT_UP,
    StatType::MOD_EXP_UP,
    StatType::HOLD_GRAB,
    StatType::EFFECT_REGISTANCE,
    StatType::RESTORATION_OF_POTION,
    StatType::RESURRECTION_CHANCE,
    StatType::LIFE_STEAL,
    StatType::FINAL_SKILL_DAMAGE,
    StatType::ELEMENT_COUNTER_DAMAGE,
};

/// The pieces worn, one slot each, in this order.
constexpr ItemType WORN_TYPES[] = {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR, ItemType::LEGGINGS,
                                   ItemType::GLOVE,  ItemType::SHIELD, ItemType::BOOTS, ItemType::CHAKRAM};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* FindItem(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

/// A value below a thousand keeps its first decimal, cut and not rounded. The cut allows for rounding
/// error, so that a sum such as 0.7 + 0.1 still reads 0.8.
std::string FormatStatValue(double value) {
    // The test is only for being below the limit, so negative values of any size come this way
    // too. 999.96 is cut to 999.9 and cannot read as 1000 here.
    if (value < PLAIN_VALUE_LIMIT) {
        return ToString(Common::GetTruncateValue(value, 1));
    }
    return ToString(value, "n0");
}

bool IsStatBook(const ItemInfoData* item) {
    // A missing item and a link id of 0 both count as no stat book.
    return item && item->LinkType == ItemLinkType::STAT_BOOK && item->LinkId != 0;
}

/// The stat book of that grade among the items, by its id in the stat book table.
std::optional<int64_t> BookOfGrade(const std::vector<int64_t>& itemIds, int grade) {
    // With two books of one grade the first in the list wins; SetUI sorts the ids beforehand, so
    // that is the one with the lowest item id.
    for (int64_t itemId : itemIds) {
        // The lookup is used without a null check, so each id must already have passed IsStatBook,
        // as SetUI makes sure before it calls.
        const int64_t bookId = FindItem(itemId)->LinkId;
        const StatBookInfoData* book = TableManager::StatBookInfoTable().TryGetValue(bookId);
        if (book && book->Grade == grade) {
            return bookId;
        }
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UICharacterInfoPopupSlot);

void UICharacterInfoPopupSlot::Bind(Bindings& b) {
    b("StatObj", StatObj);
    b("ItemObj", ItemObj);
    b("StatTitleText", StatTitleText);
    b("StatValueText", StatValueText);
    b("ItemIcon", ItemIcon);
    b("ItemNameText", ItemNameText);
    b("ItemCountText", ItemCountText);
    b("_goTradeAbleIcon", _goTradeAbleIcon);
}

void UICharacterInfoPopupSlot::SetUI(int64_t id, Decimal count) {
    itemId = id;
    itemCount = count;
    const ItemInfoData* item = FindItem(id);
    if (!item) {
        return;
    }
    ItemObj->SetActive(true);
    StatObj->SetActive(false);
    _goTradeAbleIcon->SetActive(Player::Currency::IsTradeAbleItem(static_cast<int>(id)));
    ResourceManager::SetSprite(ItemIcon, ResourceType::ATLAS_PUBLIC, item->ResName);
    ItemNameText->SetText(Localization::Dev(item->Name));
    ItemCountText->SetText(ToString(count, "N0"));
    // The loop started here goes on until the slot is given a stat, or is given an item again and
    // starts afresh.
    RestartRoutine(timerRoutine, RefreshCount());
}

void UICharacterInfoPopupSlot::SetUI(StatType type, double value) {
    StatObj->SetActive(true);
    ItemObj->SetActive(false);
    CommonUI::SetStatTitleText(StatTitleText, type);
    StatValueText->SetText(FormatStatValue(value));
    // A slot that last showed a currency still has its count loop; it is stopped so that it does
    // not go on counting an item no longer shown.
    timerRoutine.StopAndClear();
}

Routine UICharacterInfoPopupSlot::RefreshCount() {
    while (true) {
        // The wait comes first because SetUI has just written the count. A change in the amount
        // held therefore shows up to about a second late.
        co_await WaitSecondsRealtime(COUNT_REFRESH_SECONDS);
        const Decimal held = User().Items().GetItemCount(itemId, /*isSingle=*/true);
        // The text is written only when the amount differs from the one last shown.
        if (held != itemCount) {
            itemCount = held;
            ItemCountText->SetText(ToString(held, "n0"));
        }
    }
}

REGISTER_COMPONENT(UICharacterInfoPopupStatBookSlot);

void UICharacterInfoPopupStatBookSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("GradeImageList", GradeImageList);
    b("GradeTextList", GradeTextList);
    b("DescText", DescText);
}

void UICharacterInfoPopupStatBookSlot::SetUI(std::vector<int64_t> itemIds) {
    // One to six ids are accepted, and each must be an item linked to a stat book. Anything else
    // leaves the row as it was. The check also covers the lookups further down, which use the item
    // rows without testing for null.
    if (itemIds.empty() || itemIds.size() > STAT_BOOK_GRADES ||
        !std::ranges::all_of(itemIds, [](int64_t id) { return IsStatBook(FindItem(id)); })) {
        return;
    }
    // Puts the lowest item id in front, which gives the row its icon and its stat whatever order
    // the ids came in. The list was passed by value, so the caller's order is not touched.
    std::ranges::sort(itemIds);

    // A stat may have a book of every grade or of a few: each grade shows its own book's level, if any.
    const StatBookRules& books = User().StatBooks();
    for (int grade = 1; grade <= STAT_BOOK_GRADES; ++grade) {
        const size_t index = grade - 1;
        const std::optional<int64_t> book = BookOfGrade(itemIds, grade);
        Color shade = CommonUI::GetGradeColor(grade, 1);
        shade = {shade.r * GRADE_SHADE, shade.g * GRADE_SHADE, shade.b * GRADE_SHADE, shade.a * GRADE_SHADE};
        // The image and text lists are bound from the layout and may be shorter than six, so each
        // is checked by itself. A grade without a book hides its image and leaves its text
        // unwritten.
        if (index < GradeImageList.size()) {
            GradeImageList[index]->SetColor(shade);
            GradeImageList[index]->GetNode().SetActive(book.has_value());
        }
        if (index < GradeTextList.size() && book) {
            GradeTextList[index]->SetText(std::to_string(books.GetStatBookLevel(*book)));
        }
    }

    const ItemInfoData* first = FindItem(itemIds.front());
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, first->ResName);
    // The total is asked for by stat and not by book, so one line speaks for the whole row. The
    // first book will do for finding the stat, as CacheStatBookItems groups the ids by it.
    if (const StatBookInfoData* book = TableManager::StatBookInfoTable().TryGetValue(first->LinkId)) {
        DescText->SetText(
            CommonUI::GetStatValueTextDescriptive(book->StatType, books.GetStatBookStat(book->StatType)));
    }
}

REGISTER_COMPONENT(UICharacterInfoPopup);

void UICharacterInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DefaultPage", DefaultPage);
    b("PassivePage", PassivePage);
    b("StatBookPage", StatBookPage);
    b("CharacterIcon", CharacterIcon);
    b("EquipmentSlotList", EquipmentSlotList);
    b("UserNameText", UserNameText);
    b("DetailStatInfoBtnObj", DetailStatInfoBtnObj);
    b("StatListView", StatListView);
    b("PowerValueText", PowerValueText);
    b("EmptyPassiveObj", EmptyPassiveObj);
    b("EmptyStatBookObj", EmptyStatBookObj);
    b("PassiveListView", PassiveListView);
    b("StatBookListView", StatBookListView);
    b("TabBtnList", TabBtnList);
    b.Handler("OnTabBtn", &UICharacterInfoPopup::OnTabBtn);
    b.Handler("OnDetailStatInfoBtnClick", &UICharacterInfoPopup::OnDetailStatInfoBtnClick);
}

// Ties each list view to its slot type, its filler and its count, which must be done before a tab
// refreshes it. There are three list views for four tabs, since stats and currencies share
// StatListView.
void UICharacterInfoPopup::OnCreate() {
    StatListView->Init<UICharacterInfoPopupSlot>(this, &UICharacterInfoPopup::OnUpdateItem,
                                                 &UICharacterInfoPopup::OnGetItemCount);
    PassiveListView->Init<UIUserPassiveInfoPopupSlot>(this, &UICharacterInfoPopup::OnUpdatePassiveItem,
                                                      &UICharacterInfoPopup::OnGetPassiveItemCount);
    StatBookListView->Init<UICharacterInfoPopupStatBookSlot>(
        this, &UICharacterInfoPopup::OnUpdateStatBookItem, &UICharacterInfoPopup::OnGetStatBookItemCount);
}

void UICharacterInfoPopup::OnOpen() {
    // Each opening starts on the stat tab with its list at the top, whatever tab was chosen last.
    SetTabType(TabType::STAT);
}

void UICharacterInfoPopup::Redraw() {
    DrawTab(false);
}

void UICharacterInfoPopup::RefreshEquipmentSlots() {
    ShowWornEquipment(EquipmentSlotList, User().Equipment(), /*isEnemy=*/false);
}

std::span<const StatType> UICharacterInfoPopup::ListedStats() {
    return LISTED_STATS;
}

void UICharacterInfoPopup::ShowWornEquipment(const std::vector<Ref<UIEquipmentSlot>>& slots,
                                             const EquipmentRules& equipment, bool isEnemy) {
    // Slot i shows WORN_TYPES[i], so the layout's slots must follow that order: slot 0 is the
    // weapon and slot 7 the chakram. The loop ends at the shorter of the two, and slots past the
    // eighth are left alone.
    for (size_t i = 0; i < slots.size() && i < std::size(WORN_TYPES); ++i) {
        UIEquipmentSlot& slot = *slots[i];
        const UserEquipmentInfo* worn = equipment.GetEquippedEquipmentInfo(WORN_TYPES[i]);
        // A missing entry and an entry with a key of 0 both count as nothing worn.
        if (worn && worn->DBKey != 0) {
            slot.SetUI(worn->DBKey, worn->ItemId, worn->Upgrade, /*isEquipped=*/true, isEnemy,
                       UIEquipmentSlot::SlotAction{}, UIEquipmentSlot::SlotAction{});
        } else {
            slot.SetDefaultUI(WORN_TYPES[i], {});
        }
    }
}

void UICharacterInfoPopup::OnTabBtn(int index) {
    // The cast does no check, so the index set on each tab button must match the values of
    // TabType, 0 to 3.
    SetTabType(static_cast<TabType>(index));
}

void UICharacterInfoPopup::SetTabType(TabType tab) {
    // Stored before drawing, because DrawTab reads the tab from here and not from an argument.
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
    DrawTab(true);
}

void UICharacterInfoPopup::DrawTab(bool reset) {
    // The name, portrait and worn pieces are drawn again with every tab, so that Redraw also
    // brings them up to date.
    UserNameText->SetText(User().Account().GetUserName());
    CharacterIcon->SetUI(User().Character().GetAppearanceType(), UICharacterIcon::OnClick{});
    RefreshEquipmentSlots();
    const TabType tab = curTabType;
    switch (tab) {
        case TabType::STAT:
            RefreshStatTab(reset);
            break;
        case TabType::COST:
            RefreshCostTab(reset);
            break;
        case TabType::PASSIVE:
            RefreshPassiveTab(reset);
            break;
        case TabType::STAT_BOOK:
            RefreshStatBookTab(reset);
            break;
    }
    // Cut down to a whole number before it is worded: 1234.9 goes on as 1234.
    const double power = std::floor(User().TotalStats().GetUserBattlePower());
    PowerValueText->SetText(Localization::Dev(POWER_TEXT, CommonUI::GetDamageText(power)));
    DetailStatInfoBtnObj->SetActive(tab == TabType::STAT);
}

void UICharacterInfoPopup::ShowPage(TabType tab) {
    // Stats and currencies show on the same page, so moving between these two tabs changes only
    // the rows.
    DefaultPage->SetActive(tab == TabType::STAT || tab == TabType::COST);
    PassivePage->SetActive(tab == TabType::PASSIVE);
    StatBookPage->SetActive(tab == TabType::STAT_BOOK);
}

void UICharacterInfoPopup::RefreshStatTab(bool reset) {
    ShowPage(TabType::STAT);
    const StatMap totals = User().TotalStats().GetBattlePowerStatMap();
    sortedInfoDataList.clear();
    for (StatType type : LISTED_STATS) {
        // Every listed stat gets a row, a total of 0 included, in the order of LISTED_STATS.
        // Despite the vector's name, nothing is sorted here.
        sortedInfoDataList.emplace_back(type, totals[type]);
    }
    StatListView->Refresh(reset);
}

void UICharacterInfoPopup::RefreshCostTab(bool reset) {
    ShowPage(TabType::COST);
    const ItemRules& items = User().Items();
    sortedInfoDataList.clear();
    for (const ItemInfoData& row : TableManager::ItemInfoTable().Values()) {
        // Only items of the cost type that the table marks for the currency panel are listed.
        if (row.Type != ItemType::COST || !row.IsOnCurrencyPanel) {
            continue;
        }
        const Player::Currency::Caches* kinds =
            Player::Currency::GetCurrencyDataByCurrencyType(static_cast<int>(row.Id));
        // A currency without kinds, or with just one, falls through to a single row under the
        // item's own id. One with two kinds, holding 30 and 0, gives a single row of 30 under the
        // first kind's key, since kinds with nothing held are skipped.
        if (kinds && kinds->size() > 1) {
            // Each kind of a currency that comes in several, such as paid and free, has its own row.
            for (const Player::CurrencyCache* kind : *kinds) {
                const Decimal held = items.GetItemCount(kind->Key(), /*isSingle=*/true);
                if (held > 0) {
                    sortedInfoDataList.emplace_back(static_cast<int64_t>(kind->Key()), held);
                }
            }
        } else if (const Decimal held = items.GetItemCount(row.Id); held > 0) {
            sortedInfoDataList.emplace_back(row.Id, held);
        }
    }
    StatListView->Refresh(reset);
}

void UICharacterInfoPopup::RefreshPassiveTab(bool reset) {
    ShowPage(TabType::PASSIVE);
    sortedPassiveInfoDataList = User().DarkPowers().GetDarkPowerUserPassiveList();
    // Set on every draw, so the empty notice goes away again once there is a passive to list.
    EmptyPassiveObj->SetActive(sortedPassiveInfoDataList.empty());
    PassiveListView->Refresh(reset);
}

void UICharacterInfoPopup::CacheStatBookItems() {
    // Collects the item ids of all stat books by the stat they raise. It appends, so it must run
    // only on an empty map; a second run would double every family. Items whose link has no row in
    // the stat book table are left out.
    for (const ItemInfoData& row : TableManager::ItemInfoTable().Values()) {
        if (row.LinkType != ItemLinkType::STAT_BOOK) {
            continue;
        }
        if (const StatBookInfoData* book = TableManager::StatBookInfoTable().TryGetValue(row.LinkId)) {
            cachedStatBookItemMap[book->StatType].push_back(row.Id);
        }
    }
}

void UICharacterInfoPopup::RefreshStatBookTab(bool reset) {
    ShowPage(TabType::STAT_BOOK);
    // The map is built from tables alone, so it is filled at the first visit to this tab and kept.
    // What the player owns is read anew on each draw below.
    if (cachedStatBookItemMap.empty()) {
        CacheStatBookItems();
    }
    std::vector<StatType> owned;
    for (const auto& [id, book] : User().StatBooks().GetUserStatBookMap()) {
        const StatBookInfoData* row = TableManager::StatBookInfoTable().TryGetValue(id);
        // Keeps each stat once, in the order first met: books for stats A, B and A give A, B.
        if (row && std::ranges::find(owned, row->StatType) == owned.end()) {
            owned.push_back(row->StatType);
        }
    }
    sortedStatBookItemIdList.clear();
    for (StatType type : owned) {
        if (const std::vector<int64_t>* items = cachedStatBookItemMap.Find(type)) {
            // The whole family goes in, not just the books owned, so one owned book is enough to
            // bring up the row with all the grades the stat has.
            sortedStatBookItemIdList.push_back(*items);
        }
    }
    StatBookListView->Refresh(reset);
    EmptyStatBookObj->SetActive(sortedStatBookItemIdList.empty());
}

void UICharacterInfoPopup::OnDetailStatInfoBtnClick() {
    PushPanel<UICommonInfoPopup>()->SetDetailStatUI(false);
}

int UICharacterInfoPopup::OnGetItemCount() const {
    return static_cast<int>(sortedInfoDataList.size());
}

int UICharacterInfoPopup::OnGetPassiveItemCount() const {
    return static_cast<int>(sortedPassiveInfoDataList.size());
}

int UICharacterInfoPopup::OnGetStatBookItemCount() const {
    return static_cast<int>(sortedStatBookItemIdList.size());
}

void UICharacterInfoPopup::OnUpdateItem(int index, UICharacterInfoPopupSlot& slot) {
    const InfoData& row = sortedInfoDataList[index];
    // The type alone tells the two kinds of row apart. LISTED_STATS must therefore not hold NONE,
    // as such a row would be drawn as an item with id 0.
    if (row.CurStatType != StatType::NONE) {
        slot.SetUI(row.CurStatType, row.StatValue);
    } else {
        slot.SetUI(row.ItemId, row.ItemCount);
    }
}

void UICharacterInfoPopup::OnUpdatePassiveItem(int index, UIUserPassiveInfoPopupSlot& slot) {
    slot.SetUI(sortedPassiveInfoDataList[index]);
}

void UICharacterInfoPopup::OnUpdateStatBookItem(int index, UICharacterInfoPopupStatBookSlot& slot) {
    slot.SetUI(sortedStatBookItemIdList[index]);
}

}  // namespace ember
