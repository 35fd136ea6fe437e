// The fillers of the common information popup that break down where stats come from, and the draw chances of
// the companions and the black market.
#include <algorithm>
#include <map>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/server_companions/ServerCompanionRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/common_popups/UICommonInfoPopupTexts.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/Companions.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

using namespace info_popup;

constexpr TextId SUMMON_EVENT_TITLE_TEXT{11114};
constexpr TextId PHANTOM_TITLE_TEXT{9776};
constexpr TextId PHANTOM_LAST_TEXT{10380};
// Takes one argument, the tier already turned into a numeral by CommonUI::GetRomeNumber, so the
// raw number must not be passed here.
constexpr TextId TIER_TEXT{10308};
constexpr TextId BLACK_MARKET_INTRO_TEXT{10438};
constexpr TextId BLACK_MARKET_LEVEL_TEXT{10238};
constexpr TextId BLACK_MARKET_TITLE_TEXT{9712};
constexpr TextId NOTHING_YET_TEXT{11836};
constexpr TextId AIDE_TITLE_TEXT{10742};
constexpr TextId MONSTER_RELATIONSHIP_TITLE_TEXT{10338};
constexpr TextId SPECIAL_EQUIPMENT_TITLE_TEXT{10675};
constexpr TextId SOLDIER_TITLE_TEXT{10370};
constexpr TextId SHOWCASE_EMPTY_TEXT{10298};
constexpr TextId SHOWCASE_TITLE_TEXT{10458};
constexpr TextId SOLDIER_TRAIT_EMPTY_TEXT{9741};
constexpr TextId SOLDIER_TRAIT_TITLE_TEXT{10668};
constexpr TextId FOOD_EMPTY_TEXT{10291};
// The title text of this list was taken by the sign-in wording, so it has an id of its own.
constexpr TextId FOOD_TITLE_TEXT{9852};
using enum StatType;
// The order of the entries is the order of the rows, since FillCompanionStats walks the array as
// it stands and sorts nothing. A stat missing here gets no row even if the rules hold a value for
// it, and a stat listed here gets a row even at zero. The same holds for the arrays below.
constexpr StatType SOUL_STATS[] = {
    MOD_EXP_UP,
    ADD_POWER,
    MOD_POWER,
    MOD_SOUL_POWER,
    MOD_STR,
    MOD_DEX,
    MOD_LUK,
    MOD_ACC,
    MOD_EVA,
    MOD_HP,
    MOD_SKILL_DMG,
    DAMAGE_REDUCTION,
    CRI_DMG,
    FINAL_DMG,
    FINAL_SKILL_DAMAGE,
    MOD_LIFE_STEAL,
    STROKE_OF_HATE_CHANCE_X32,
    STROKE_OF_HATE_CHANCE_X128,
    STROKE_OF_NIGHTMARE_DMG,
    MOD_IGNORED_PVP_DAMAGE_REDUCTION,
    MOD_REDUCE_PVP_RESURRECTION_CHANCE,
    MOD_REDUCE_PVP_PENETRATION_CHANCE,
    SKILL_COOLTIME_ACCELERATION,
    RESURRECTION_CHANCE,
    MOD_FINAL_DEX,
    MOD_REGISTANC_PVP_DAMAGE_REDUCTION,
};
constexpr StatType WING_STATS[] = {
    MOD_DEX,
    MOD_FINAL_DEX,
    MOD_HP,
    MOD_BOSS_ATTACK_DMG,
    MOD_WING_POWER,
    MOD_NORMAL_ATTACK_SKILL_DMG,
    FINAL_SKILL_DAMAGE,
    PENETRATION_DAMAGE,
    MOD_MIN_POWER,
    MOD_MAX_POWER,
    MOD_STROKE_OF_DMG,
    MOD_DOUBLE_DMG,
    REDUCE_FINAL_EVA,
    FINAL_DMG,
    MOD_REDUCE_BLEEDING_DMG,
    MOD_PVP_FINAL_DMG,
    MOD_REDUCE_PVP_DMG,
    MOD_REDUCE_PVP_RESURRECTION_CHANCE,
};
constexpr StatType EGO_STATS[] = {
    MOD_DEX,
    MOD_STR,
    MOD_HP,
    MOD_POWER,
    MOD_EGO_POWER,
    FINAL_DMG,
    STROKE_OF_NIGHTMARE_DMG,
    FINAL_SKILL_DAMAGE,
    ELEMENT_COUNTER_DAMAGE,
    MOD_ELEMENTAL_POWER,
    RESURRECTION_CHANCE,
    MOD_REDUCE_PVP_RESURRECTION_CHANCE,
};
constexpr StatType HIDDEN_TEMPLE_STATS[] = {
    MOD_BATTLEFIELD_SCORE_UP,
    MOD_BLOOD_ESSENCE_REWARD_UP,
    MOD_OFFLINE_REWARD_UP,
    MOD_SOUL_POWER,
    MOD_WING_POWER,
    MOD_EGO_POWER,
    MOD_ORB_POWER,
    MOD_ORB_SKILL_DMG,
    MOD_ORB_HP,
    MOD_ORB_EVA,
    ORB_ELEMENT_COUNTER_DAMAGE,
    MOD_PENETRATION_REGISTANCE,
    MOD_CRI_REGISTANCE,
};
constexpr StatType CARRIAGE_STATS[] = {
    MOD_STR,
    MOD_DEX,
    FINAL_DMG,
    MOD_EVA,
    MOD_POWER,
    ELEMENT_COUNTER_DAMAGE,
    RESURRECTION_CHANCE,
    MOD_REDUCE_PVP_RESURRECTION_CHANCE,
    MOD_CARRIAGE_POWER,
    MOD_CARRIAGE_SKILL_DMG,
    CARRIAGE_ELEMENT_COUNTER_DAMAGE,
};
constexpr StatType SPECIAL_APPEARANCE_STATS[] = {MOD_APPEARANCE_POWER, MOD_APPEARANCE_SKILL_DMG,
                                                 MOD_APPEARANCE_HP};
// Sizes the weight array of the phantom filler and bounds the grades it accepts. A table row of
// grade 7 would be left out of both the rows and the sum, so the shares of the other grades would
// still be taken of their own total.
constexpr int PHANTOM_GRADES = 6;
constexpr int FINE_DECIMALS = 3;
constexpr int HASH_SEED = 17;
constexpr int HASH_FACTOR = 23;

using InfoData = UICommonInfoPopup::InfoData;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// Half a hundredth goes to the even neighbour, as the decimal rounding does.
std::string RoundedStatText(double value) {
    // With ties going to even, 0.125 shows as 0.12 and 0.375 as 0.38. The test has no lower bound,
    // so negative values of any size take the decimal branch too.
    return value < PLAIN_VALUE_LIMIT ? ToString(Round(Decimal(value), RANGE_DECIMALS))
                                     : ToString(value, "n0");
}

std::string FineStatText(double value) {
    // Keeps one more kind of text apart from RoundedStatText and ShortStatText: the value is cut
    // at FINE_DECIMALS places. Callers test the raw value against zero before this cut, not the
    // text after it.
    return ToString(Common::GetTruncateValue(value, FINE_DECIMALS));
}

InfoData StatRow(StatType type, std::string value) {
    return InfoData::Value(CommonUI::GetStatTitleText(type), std::move(value));
}

/// Every stat type in the order of its number, with those of negative numbers last.
std::vector<StatType> AllStatTypes(bool withNone) {
    // Works on a list of its own, so the sort and the erase below affect just this call.
    std::vector<StatType> types = EnumValues<StatType>();
    std::ranges::stable_sort(types, [](StatType a, StatType b) {
        const int x = static_cast<int>(a);
        const int y = static_cast<int>(b);
        // When exactly one of the two is negative, the other goes first; otherwise the smaller
        // number does. So 3, -1, 0, -5 come out as 0, 3, -5, -1.
        return (x < 0) != (y < 0) ? y < 0 : x < y;
    });
    // Callers that pass true can still show a row for NONE, but only if their source gives it a
    // value that passes their own filter.
    if (!withNone) {
        std::erase(types, StatType::NONE);
    }
    return types;
}

/// The entries of a map, by stat number.
template <class Map>
std::vector<std::pair<StatType, double>> SortedEntries(const Map& map) {
    // The entries are copied into pairs because the sort needs a sequence it can reorder, and the
    // map passed in must stay as it is.
    std::vector<std::pair<StatType, double>> entries;
    for (const auto& [type, value] : map) {
        entries.emplace_back(type, value);
    }
    // This is a plain numeric order, so negative stat numbers come first here: -1, 0, 3.
    // AllStatTypes puts them last instead, so the two orders are not interchangeable.
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return static_cast<int>(entry.first); });
    return entries;
}

// The colour is set afterwards because InfoData::Value takes none. Both the grade's name and its
// value belong to this one row and share the row's colour.
InfoData GradeRow(int grade, std::string value) {
    InfoData row = InfoData::Value(CommonUI::GetGradeString(grade), std::move(value));
    row.TextColor = CommonUI::GetGradeColor(grade, 1);
    return row;
}

}  // namespace

// Mixes the same four fields that operator== compares, so equal keys have equal hashes; a field
// added to the key belongs here as well. For type 1, item 2, count 3 and upgrade 0 the steps give
// 392, 9018, 207417 and 4770591.
int32_t UICommonInfoPopup::MailBundleKey::GetHashCode() const {
    // In wrapping 32-bit arithmetic, as the prizes of a summon event were grouped before.
    uint32_t hash = HASH_SEED;
    hash = hash * HASH_FACTOR + static_cast<uint32_t>(MailType);
    hash = hash * HASH_FACTOR + static_cast<uint32_t>(ItemId);
    // Folds the 64-bit count into 32 bits by mixing its upper half into its lower half. A plain
    // cast would lose the upper half: a count of 4294967301 is 1 above and 5 below, which folds to
    // 4.
    hash = hash * HASH_FACTOR + static_cast<uint32_t>(ItemCount ^ (ItemCount >> 32));
    hash = hash * HASH_FACTOR + static_cast<uint32_t>(ItemUpgrade);
    return static_cast<int32_t>(hash);
}

// The ending for fillers that skip stats without a value and may therefore have no rows at all. It
// must run after the last row is added, because it decides on the placeholder from the list as it
// finds it.
void UICommonInfoPopup::FinishWithEmptyRow(TextId title, std::optional<TextId> emptyText) {
    // The beast demon filler can leave this marker showing, and the same popup can be filled again
    // with another list, so it is hidden before the new rows appear.
    _goEmpty->SetActive(false);
    TitleText->SetText(Localization::Dev(title));
    // With std::nullopt the list simply stays empty under its title. The placeholder is an
    // ordinary row in sortedDataList, so Rows() returns it too.
    if (sortedDataList.empty() && emptyText) {
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(*emptyText)));
    }
    // Comes last so that the view is refreshed with the placeholder already among the rows.
    SlotListView->Refresh(true);
}

void UICommonInfoPopup::SetCraftingStatUI(int64_t itemId, ItemType type, int grade) {
    // Runs before the early return below, so a redraw repeats this call with the same arguments
    // even when the item is unknown.
    Follow(&UICommonInfoPopup::SetCraftingStatUI, itemId, type, grade);
    sortedDataList.clear();
    if (!TableManager::ItemInfoTable().TryGetValue(itemId)) {
        // An empty list under its own title, not the rows of the list shown before.
        Finish(STAT_RANGE_TITLE_TEXT);
        return;
    }
    CraftingRules& crafting = User().Crafting();
    const OrderedSet<StatType> available = crafting.GetAvailableCraftingStatTypeByItemType(type);
    const auto& table = TableManager::CachedCraftingStatInfoTable();
    for (const StatType stat : table.Keys()) {
        if (!available.Contains(stat)) {
            continue;
        }
        // The limits are swapped so that the first value found replaces both. Values of 4, 9 and 6
        // end as the range 4 to 9, and a single value gives a range with equal ends. canRoll tells
        // a real range from these starting limits, which must never reach the text.
        double min = std::numeric_limits<double>::max();
        double max = std::numeric_limits<double>::lowest();
        bool canRoll = false;
        // The result is used without a null check because the stat comes from the keys of this
        // same table.
        for (const CraftingStatInfoData* row : *table.GetValue(stat)) {
            // Rows of lower grades count as well: for grade 3 the range covers what the rows of
            // grades 1, 2 and 3 give.
            if (row->Grade > grade) {
                continue;
            }
            // A row that gives this item no stat is passed over and leaves the range untouched.
            if (const std::optional<StatData> value = crafting.GetEquipmentCraftingStat(itemId, row->Id)) {
                min = std::min(min, value->Value);
                max = std::max(max, value->Value);
                canRoll = true;
            }
        }
        // A stat that no row of this grade gives has no range to show.
        if (!canRoll) {
            continue;
        }
        sortedDataList.push_back(
            InfoData::Range(CommonUI::GetStatTitleText(stat), RangeValueText(min), RangeValueText(max)));
    }
    Finish(STAT_RANGE_TITLE_TEXT);
}

std::string UICommonInfoPopup::GetTargetName(const MailBundleKey& key) {
    const auto mailType = static_cast<ember::MailType>(key.MailType);
    std::string name;
    switch (mailType) {
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Orb:
        case MailType::Ego:
        case MailType::Carriage:
        case MailType::SpecialAppearance:
        case MailType::BeastDemon:
            // Companions are named by their own lookup, with the item id as the companion's id
            // there, and not by the item table. Their upgrade is not written into the name.
            if (const std::optional<CompanionSummary> companion = FindCompanion(mailType, key.ItemId)) {
                name = companion->Name;
            }
            break;
        // Covers every mail type not listed above, including numbers that match no enumerator,
        // since the key holds a plain int.
        default: {
            const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(key.ItemId);
            if (!item) {
                // Returns at once, so that an unknown item does not end up as a bare count.
                return {};
            }
            if (key.ItemUpgrade > 0) {
                name = Localization::Dev("+{0} ", key.ItemUpgrade);
            }
            name += Localization::Dev(item->Name);
            break;
        }
    }
    // A single piece shows no count. An item named Sword with upgrade 7 and count 3 reads "+7
    // Sword x 3", and with upgrade 0 and count 1 just "Sword".
    if (key.ItemCount > 1) {
        name += Localization::Dev(" x {0}", key.ItemCount);
    }
    return name;
}

void UICommonInfoPopup::SetSummonEventDrawChance(int summonEventId) {
    Follow(&UICommonInfoPopup::SetSummonEventDrawChance, summonEventId);
    sortedDataList.clear();
    struct Group {
        MailBundleKey key;
        double chance = 0;
    };
    // A vector searched in a line keeps the groups in the order they were first met, which the
    // stable sort below relies on for equal chances.
    std::vector<Group> groups;
    // The draw weighs every row of the event, a row without a prize too.
    double total = 0;
    for (const vantel::SummonEventSummonData& row : SharedData().summonEventSummonData) {
        if (row.summonEventId != summonEventId) {
            continue;
        }
        total += row.summonChance;
        const std::vector<vantel::MailBundleDto> prizes =
            GameExtensions::GetMailBundleDtoArrayById(row.mailBundleIds);
        if (prizes.empty()) {
            continue;
        }
        // A row is shown by the first prize of its bundle; further prizes in the same bundle do
        // not appear in the list.
        const vantel::MailBundleDto& prize = prizes.front();
        const MailBundleKey key{prize.mailType, prize.itemId, prize.itemCount, prize.itemUpgrade};
        // Compares all four fields, so the same item with another count or upgrade forms a
        // separate row with its own chance.
        const auto found = std::ranges::find(groups, key, &Group::key);
        if (found == groups.end()) {
            groups.push_back({key, row.summonChance});
        } else {
            found->chance += row.summonChance;
        }
    }
    // The least likely prize comes first, and prizes of equal chance keep their table order.
    std::ranges::stable_sort(groups, {}, &Group::chance);
    for (const Group& group : groups) {
        // Weights of 3 for one prize, 2 for another and 5 for a row without a prize make a total
        // of 10, so the shares are 0.3 and 0.2 and do not add up to one. The test avoids dividing
        // by zero when the weights sum to nothing.
        const double share = total > 0 ? group.chance / total : 0;
        sortedDataList.push_back(InfoData::Value(GetTargetName(group.key), ToString(share, "P4")));
    }
    Finish(SUMMON_EVENT_TITLE_TEXT);
}

void UICommonInfoPopup::SetGachaPhantomLevelUI() {
    Follow(&UICommonInfoPopup::SetGachaPhantomLevelUI);
    sortedDataList.clear();
    int maxLevel = 0;
    // The highest activation level is the last one at which the chances change, so the list needs
    // no level beyond it. An empty table leaves 0, and then only the closing line is shown.
    for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
        maxLevel = std::max(maxLevel, row.ActivateLevel);
    }
    const int current = User().Phantoms().GetPhantomGachaLevel();
    int scrollIndex = 0;
    for (int level = 1; level <= maxLevel; ++level) {
        if (level == current) {
            // Read before the heading is added, so it is the heading's own index. Each level adds
            // one heading and six grade rows, which puts level 3 at index 14.
            scrollIndex = static_cast<int>(sortedDataList.size());
        }
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(DRAW_LEVEL_TEXT, level)));
        std::array<int, PHANTOM_GRADES> weights{};
        for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
            // Levels build on each other: a phantom activated at level 2 still weighs in at level
            // 5. The grade bounds also keep the index below inside the array.
            if (row.ActivateLevel <= level && row.Grade >= 1 && row.Grade <= PHANTOM_GRADES) {
                weights[row.Grade - 1] += row.GachaChance;
            }
        }
        int sum = 0;
        for (const int weight : weights) {
            sum += weight;
        }
        for (int grade = 1; grade <= PHANTOM_GRADES; ++grade) {
            sortedDataList.push_back(GradeRow(grade, ChanceText(weights[grade - 1], sum)));
        }
    }
    // At the top level or beyond it the popup opens on the closing line, which is about to take
    // this index. This replaces the index that the loop found when the level is exactly the
    // highest.
    if (current >= maxLevel) {
        scrollIndex = static_cast<int>(sortedDataList.size());
    }
    InfoData last = InfoData::Desc(Localization::Dev(PHANTOM_LAST_TEXT));
    last.TextColor = CommonUI::GetCustomColor(CustomColorType::GOLDEN);
    last.FontStyle = UICommonInfoPopup::FontStyle::Bold;
    sortedDataList.push_back(std::move(last));
    Finish(PHANTOM_TITLE_TEXT);
    // Follows Finish so that the list already holds the new rows when it is moved.
    MoveToOnOpening(scrollIndex);
}

void UICommonInfoPopup::SetMonsterRelationshipGachaLevelUI() {
    Follow(&UICommonInfoPopup::SetMonsterRelationshipGachaLevelUI);
    sortedDataList.clear();
    const auto& table = TableManager::CachedGachaMonsterRelationshipTable();
    const int current = User().MonsterRelationships().GetMonsterRelationshipGachaLevel();
    const int levels = table.Count();
    int scrollIndex = 0;
    // Levels count from 0 here, not from 1 as in the phantom list, and each is used as a key of
    // the table. Unlike there, a level's chances come from its own rows alone.
    for (int level = 0; level < levels; ++level) {
        if (level == current) {
            scrollIndex = static_cast<int>(sortedDataList.size());
        }
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(DRAW_LEVEL_TEXT, level)));
        const auto* rows = table.GetValue(level);
        // A level without rows keeps its heading, with nothing under it.
        if (!rows) {
            continue;
        }
        // The sum must be complete before the first share is written, hence two passes over the
        // rows. Chances of 700, 300 and 0 give shares of 70 and 30 percent, and the third row is
        // left out.
        int sum = 0;
        for (const GachaLevelInfoData* row : *rows) {
            sum += row->Chance;
        }
        for (const GachaLevelInfoData* row : *rows) {
            if (row->Chance != 0) {
                sortedDataList.push_back(
                    InfoData::Value(Localization::Dev(TIER_TEXT, CommonUI::GetRomeNumber(row->GradeOrTier)),
                                    ChanceText(row->Chance, sum)));
            }
        }
    }
    Finish(DRAW_CHANCE_TITLE_TEXT);
    // An empty table leaves no row to move to. The phantom list needs no such test because its
    // closing line is always there.
    if (!sortedDataList.empty()) {
        MoveToOnOpening(scrollIndex);
    }
}

void UICommonInfoPopup::SetBlackMarketItemUI() {
    Follow(&UICommonInfoPopup::SetBlackMarketItemUI);
    sortedDataList.clear();
    sortedDataList.push_back(InfoData::Desc(Localization::Dev(BLACK_MARKET_INTRO_TEXT)));
    // The map puts the levels in rising order whatever the order of the table. It holds pointers
    // to the table's rows, used only within this call.
    std::map<int, std::vector<const BlackMarketInfoData*>> byLevel;
    for (const BlackMarketInfoData& row : TableManager::BlackMarketInfoTable().Values()) {
        byLevel[row.MinLevel].push_back(&row);
    }
    for (auto& [level, rows] : byLevel) {
        std::ranges::stable_sort(rows, {}, &BlackMarketInfoData::Id);
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(BLACK_MARKET_LEVEL_TEXT, level)));
        for (const BlackMarketInfoData* row : rows) {
            // A row whose item is not in the item table is skipped, while the heading of its level
            // stays.
            if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row->ItemId)) {
                InfoData line = InfoData::Desc(Localization::Dev(item->Name));
                line.TextColor = CommonUI::GetGradeColor(item->Grade, 1);
                sortedDataList.push_back(std::move(line));
            }
        }
    }
    Finish(BLACK_MARKET_TITLE_TEXT);
}

void UICommonInfoPopup::SetAideStatInfoUI() {
    Follow(&UICommonInfoPopup::SetAideStatInfoUI);
    sortedDataList.clear();
    // Walks the entries that the map has, not every stat type, so NONE is not filtered out by name
    // and would show if it had a value above zero.
    for (const auto& [type, value] : SortedEntries(User().Aides().GetTotalAideAndArtifactStatMap())) {
        if (value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(value)));
        }
    }
    FinishWithEmptyRow(AIDE_TITLE_TEXT, NOTHING_YET_TEXT);
}

void UICommonInfoPopup::SetMonsterRelationshipStatInfo() {
    Follow(&UICommonInfoPopup::SetMonsterRelationshipStatInfo);
    sortedDataList.clear();
    const StatMap& stats = User().MonsterRelationships().GetMonsterRelationshipStatMap();
    for (const StatType type : AllStatTypes(false)) {
        if (const double value = stats[type]; value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(value)));
        }
    }
    FinishWithEmptyRow(MONSTER_RELATIONSHIP_TITLE_TEXT, NOTHING_YET_TEXT);
}

void UICommonInfoPopup::SetSpecialEquipmentStatInfo() {
    Follow(&UICommonInfoPopup::SetSpecialEquipmentStatInfo);
    sortedDataList.clear();
    const SpecialEquipmentRules& equipment = User().SpecialEquipment();
    for (const StatType type : AllStatTypes(true)) {
        // Tests for non-zero, so a negative value gets a row here, while the fillers that test for
        // more than zero drop it.
        if (const double value = equipment.GetSpecialEquipmentStatValue(type); value != 0) {
            sortedDataList.push_back(StatRow(type, FineStatText(value)));
        }
    }
    // Without a placeholder text, a player with no such stats sees the title over an empty list.
    FinishWithEmptyRow(SPECIAL_EQUIPMENT_TITLE_TEXT, std::nullopt);
}

void UICommonInfoPopup::SetTotalSoldierStatInfo() {
    Follow(&UICommonInfoPopup::SetTotalSoldierStatInfo);
    sortedDataList.clear();
    const SoldierRules& soldiers = User().Soldiers();
    for (const StatType type : AllStatTypes(true)) {
        // Negative totals are listed too, as for special equipment, but here a placeholder row
        // stands in when no stat has a value.
        if (const double value = soldiers.GetSoldierStatValue(type); value != 0) {
            sortedDataList.push_back(StatRow(type, FineStatText(value)));
        }
    }
    FinishWithEmptyRow(SOLDIER_TITLE_TEXT, NOTHING_YET_TEXT);
}

void UICommonInfoPopup::SetBossDollStatUI(BossDollType dollType) {
    Follow(&UICommonInfoPopup::SetBossDollStatUI, dollType);
    sortedDataList.clear();
    const OrderedMap<StatType, double> stats = User().BossDolls().GetBossDollStatMap(dollType);
    for (const StatType type : AllStatTypes(true)) {
        // A stat absent from the map gives a null pointer, so the pointer has to be tested before
        // the value is read.
        if (const double* value = stats.Find(type); value && *value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(*value)));
        }
    }
    FinishWithEmptyRow(DETAIL_STAT_TITLE_TEXT, std::nullopt);
}

void UICommonInfoPopup::SetShowcaseStatUI() {
    Follow(&UICommonInfoPopup::SetShowcaseStatUI);
    sortedDataList.clear();
    const ShowcaseRules& showcase = User().Showcase();
    for (const StatType type : AllStatTypes(true)) {
        if (const double value = showcase.GetShowcaseStatValue(type); value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(value)));
        }
    }
    FinishWithEmptyRow(SHOWCASE_TITLE_TEXT, SHOWCASE_EMPTY_TEXT);
}

void UICommonInfoPopup::SetSoldierTraitStatUI(int64_t soldierId) {
    Follow(&UICommonInfoPopup::SetSoldierTraitStatUI, soldierId);
    sortedDataList.clear();
    // The map is held in a local for the whole loop, because Find returns pointers into it.
    const OrderedMap<StatType, double> stats = User().SoulStones().GetSoldierTraitStatMap(soldierId);
    for (const StatType type : AllStatTypes(false)) {
        if (const double* value = stats.Find(type); value && *value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(*value)));
        }
    }
    FinishWithEmptyRow(SOLDIER_TRAIT_TITLE_TEXT, SOLDIER_TRAIT_EMPTY_TEXT);
}

void UICommonInfoPopup::SetFoodStatUI() {
    Follow(&UICommonInfoPopup::SetFoodStatUI);
    sortedDataList.clear();
    const StatMap stats = User().Foods().GetFoodTotalStatMap();
    for (const StatType type : AllStatTypes(false)) {
        if (const double value = stats[type]; value > 0) {
            sortedDataList.push_back(StatRow(type, ShortStatText(value)));
        }
    }
    FinishWithEmptyRow(FOOD_TITLE_TEXT, FOOD_EMPTY_TEXT);
}

// Does not call Follow itself: the public filler must do so first, so that a redraw repeats that
// filler without needing the list or the getter. Since zeros get rows too, the list is as long as
// the given types and no placeholder is needed.
void UICommonInfoPopup::FillCompanionStats(std::span<const StatType> types,
                                           double (ServerCompanionRules::*valueOf)(StatType) const) {
    sortedDataList.clear();
    const ServerCompanionRules& companions = User().ServerCompanions();
    for (const StatType type : types) {
        // The parentheses around the member access are required, because a call binds tighter than
        // the .* operator.
        sortedDataList.push_back(StatRow(type, RoundedStatText((companions.*valueOf)(type))));
    }
    Finish(DETAIL_STAT_TITLE_TEXT);
}

void UICommonInfoPopup::SetDetailSoulStatUI() {
    Follow(&UICommonInfoPopup::SetDetailSoulStatUI);
    FillCompanionStats(SOUL_STATS, &ServerCompanionRules::GetSoulStatValue);
}

void UICommonInfoPopup::SetDetailWINGStatUI() {
    Follow(&UICommonInfoPopup::SetDetailWINGStatUI);
    FillCompanionStats(WING_STATS, &ServerCompanionRules::GetWinStatValue);
}

void UICommonInfoPopup::SetDetailEgoStatUI() {
    Follow(&UICommonInfoPopup::SetDetailEgoStatUI);
    FillCompanionStats(EGO_STATS, &ServerCompanionRules::GetEgoStatValue);
}

void UICommonInfoPopup::SetDetailHiddenTempleStatUI() {
    Follow(&UICommonInfoPopup::SetDetailHiddenTempleStatUI);
    FillCompanionStats(HIDDEN_TEMPLE_STATS, &ServerCompanionRules::GetHiddenTempleStatValue);
}

void UICommonInfoPopup::SetDetailCarriageStatUI() {
    Follow(&UICommonInfoPopup::SetDetailCarriageStatUI);
    FillCompanionStats(CARRIAGE_STATS, &ServerCompanionRules::GetCarriageStatValue);
}

void UICommonInfoPopup::SetDetailSpecialApeearanceStatUI() {
    Follow(&UICommonInfoPopup::SetDetailSpecialApeearanceStatUI);
    FillCompanionStats(SPECIAL_APPEARANCE_STATS, &ServerCompanionRules::GetSpecialAppearanceStatValue);
}

void UICommonInfoPopup::SetDetailBeastDemonStatUI() {
    Follow(&UICommonInfoPopup::SetDetailBeastDemonStatUI);
    sortedDataList.clear();
    const ServerCompanionRules& companions = User().ServerCompanions();
    // The map decides which stats get a row and in what order, but the number shown is asked of
    // GetBeastDemonStatValue and not read from the entry.
    for (const StatData& stat : companions.beastDemonStatMap()) {
        sortedDataList.push_back(
            StatRow(stat.Type, RoundedStatText(companions.GetBeastDemonStatValue(stat.Type))));
    }
    Finish(DETAIL_STAT_TITLE_TEXT);
    // Set in both directions from the finished rows, so a later fill that finds stats hides a
    // marker that an empty one had shown.
    _goEmpty->SetActive(sortedDataList.empty());
}

}  // namespace ember
