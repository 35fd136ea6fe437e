/*
 * Turns ids, grades and types into the words shown for them. Small fixed sets are mapped to text
 * ids by constant tables and resolved through LookupText, while items, runes, stages and themes
 * are read as rows from TableManager and named by NameOf. The overload of GetItemName for mail
 * picks its source from the kind of reward. A theme title joins two sources: the theme's own name,
 * and the difficulty cut from the front of its first stage's name.
 */
#include "tables/wording/NameTexts.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/Companions.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonUI {

namespace {

constexpr std::pair<int, TextId> GRADE_NAMES[] = {
    {1, TextId{10057}}, {2, TextId{9744}},  {3, TextId{10036}},
    {4, TextId{9646}},  {5, TextId{10478}}, {6, TextId{10796}},
};

constexpr std::pair<int, TextId> DIFFICULTY_NAMES[] = {
    {1, TextId{11042}}, {2, TextId{11043}}, {3, TextId{11044}}, {4, TextId{11045}}, {5, TextId{11046}},
    {6, TextId{11047}}, {7, TextId{11048}}, {8, TextId{13802}}, {9, TextId{15026}},
};

constexpr std::pair<int, TextId> ORB_PREFIXES[] = {
    {1, TextId{15003}}, {2, TextId{15004}}, {3, TextId{15005}},
    {4, TextId{15006}}, {5, TextId{15007}}, {6, TextId{15008}},
};

// NORMAL shares its text with grade 1 in GRADE_NAMES, so a change to text 10057 shows in both
// places.
constexpr std::pair<ItemType, TextId> ITEM_TYPE_NAMES[] = {
    {ItemType::COST, TextId{9612}},        {ItemType::MATERIAL, TextId{10985}},
    {ItemType::CONSUMABLE, TextId{10986}}, {ItemType::NORMAL, TextId{10057}},
    {ItemType::WEAPON, TextId{9557}},      {ItemType::HELMET, TextId{9570}},
    {ItemType::ARMOR, TextId{9793}},       {ItemType::LEGGINGS, TextId{9629}},
    {ItemType::GLOVE, TextId{9448}},       {ItemType::SHIELD, TextId{9613}},
    {ItemType::BOOTS, TextId{10451}},      {ItemType::CHAKRAM, TextId{9863}},
};

// A promotion type needs an entry here before GetPromotionName can name it; without one the call
// logs an error.
constexpr std::pair<PromotionType, TextId> PROMOTION_NAMES[] = {
    {PromotionType::RED1, TextId{10245}},
    {PromotionType::RED2, TextId{10440}},
    {PromotionType::RED3, TextId{9463}},
    {PromotionType::RED4, TextId{10158}},
    {PromotionType::RED5, TextId{9596}},
    {PromotionType::RED6, TextId{10693}},
    {PromotionType::RED7, TextId{10042}},
    {PromotionType::RED8, TextId{10212}},
    {PromotionType::RED9, TextId{10562}},
    {PromotionType::RED10, TextId{9434}},
    {PromotionType::RED11, TextId{10792}},
    {PromotionType::RED12, TextId{10121}},
    {PromotionType::BERSERKER, TextId{20865}},
    {PromotionType::ONI, TextId{20866}},
    {PromotionType::SUCCUBUS, TextId{20867}},
    {PromotionType::FUNNYDEMON, TextId{20928}},
    {PromotionType::FOGDANCE, TextId{21357}},
    {PromotionType::DRAGONTRAINER, TextId{21431}},
    {PromotionType::GOLDENLION, TextId{21495}},
    {PromotionType::DARKDRAGON, TextId{21585}},
    {PromotionType::WHITEDRAGON, TextId{21826}},
    {PromotionType::NEONPHANTOM, TextId{21856}},
    {PromotionType::BLACKDANCE, TextId{22051}},
    {PromotionType::QUEENOFSANDSTORM, TextId{22309}},
    {PromotionType::IMMORTALFLAMELORD, TextId{31776}},
    {PromotionType::ETERNALGREATTREE, TextId{31814}},
    {PromotionType::BLACK_MAGICIAN, TextId{31916}},
    {PromotionType::FISHING_MASTER, TextId{32050}},
    {PromotionType::LYCAN, TextId{32107}},
    {PromotionType::PUMPKIN_MAN, TextId{32119}},
    {PromotionType::POISON_WORM, TextId{32182}},
};

// Indexed directly by the enchant value: 0 is the empty rank, 1 is D and 6 is S+. The order must
// therefore stay as it is.
constexpr const char* ENCHANT_RANKS[] = {"", "D", "C", "B", "A", "S", "S+"};

// Must stay in falling order, with pairs such as CM between their neighbours, because ToRoman
// takes the first value that fits and never goes back to a larger one.
constexpr std::pair<int, const char*> RomanMap[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
};

template <class Row>
std::string UpgradedNameOf(const Row* row, int upgrade) {
    // The row is tested before the plus sign is added, so an unknown id does not end up as a bare
    // "+3".
    return row && upgrade != 0 ? Format("+{0} {1}", upgrade, NameOf(row)) : NameOf(row);
}

template <class Row>
std::string NameLines(const Table<Row>& table, const std::vector<int64_t>& ids) {
    // Gets one entry for each id, in the order given and with duplicates kept.
    std::vector<std::string> names;
    for (const int64_t id : ids) {
        names.push_back(NameOf(table.TryGetValue(id)));
    }
    return Join("\n", names);
}

/// Where a stage's name ends its difficulty, as in "(Hard) Drowned Fen 3".
std::string_view DifficultySeparator() {
    // Read on each call rather than kept, so a change of language takes effect at once.
    const bool isJapanese = LocalizationReader::GetLanguage() == LocalizationLanguage::Japanese;
    return isJapanese ? "】" : ")";
}

/// The difficulty at the front of a stage's name, with its brackets, or empty.
std::string DifficultyOf(const std::string& stageName) {
    const size_t position = stageName.find(DifficultySeparator());
    // The separator's size is added instead of 1 because the Japanese bracket takes several bytes
    // in UTF-8. In "(Hard) Drowned Fen 3" the bracket is found at 5, and the first 6 characters
    // give "(Hard)".
    return position == std::string::npos ? "" : stageName.substr(0, position + DifficultySeparator().size());
}

std::string PackageName(int packageId) {
    const auto* package = SharedData().instantPackageData.Find(&vantel::InstantPackageData::id, packageId);
    return package ? Localization::Dev(package->titleLmk) : "";
}

}  // namespace

std::string GetGradeString(int grade) {
    return LookupText(GRADE_NAMES, grade);
}

void SetGradeString(Ref<Text> text, int grade) {
    SetText(text, GetGradeString(grade));
}

std::string GetDifficultyName(int difficulty) {
    return LookupText(DIFFICULTY_NAMES, difficulty);
}

std::string GetOrbSubNameString(int grade) {
    return LookupText(ORB_PREFIXES, grade);
}

std::string GetSepcialEquipmentEnchantText(int enchant) {
    // The value is used as an index, so both ends are checked: with seven ranks, 0 to 6 pass and 7
    // is logged.
    if (enchant < 0 || enchant >= std::ssize(ENCHANT_RANKS)) {
        DebugWrapper::LogErrorFormat("{0}는 정의되지 않은 마법 부여 수치", enchant);
        return "";
    }
    return ENCHANT_RANKS[enchant];
}

std::string GetItemName(int64_t id, int upgrade) {
    return UpgradedNameOf(TableManager::ItemInfoTable().TryGetValue(id), upgrade);
}

void SetItemName(Ref<Text> text, int64_t id, int upgrade) {
    SetText(text, GetItemName(id, upgrade));
}

std::string GetRuneName(int64_t id, int upgrade) {
    return UpgradedNameOf(TableManager::RuneInfoTable().TryGetValue(id), upgrade);
}

// Item and package ids are both plain numbers, so mailType alone decides where itemId is looked
// up. A kind that is neither an item, a package nor a companion falls through to the empty text.
std::string GetItemName(int itemId, MailType mailType) {
    if (mailType == MailType::Normal) {
        return GetItemName(itemId);
    }
    if (mailType == MailType::PackageItem) {
        return PackageName(itemId);
    }

    const auto companion = IsCompanionReward(mailType) ? FindCompanion(mailType, itemId) : std::nullopt;
    return companion ? companion->Name : "";
}

std::string GetItemTypeString(ItemType type) {
    return LookupText(ITEM_TYPE_NAMES, type);
}

std::string GetSkillStoneName(int64_t stoneId) {
    const SkillStoneInfoData* stone = TableManager::SkillStoneInfoTable().TryGetValue(stoneId);
    if (!stone) {
        return "";
    }
    // Checked before GetColor is called, so that it is asked only for grades from 1 to
    // GRADE_COUNT. A missing stone returns quietly, whereas a grade outside the range is logged.
    if (stone->Grade < 1 || stone->Grade > CustomGradeColor::GRADE_COUNT) {
        DebugWrapper::LogErrorFormat("{0} 가 정의 되어 있지 않습니다", stone->Grade);
        return "";
    }
    return AddColorToString(GetDefaultGradeColor().GetColor(stone->Grade).ToHexRgb(), NameOf(stone));
}

std::string GetPromotionName(PromotionType type) {
    // This lookup serves only to log a missing type; the result itself comes from LookupText.
    if (!Lookup(PROMOTION_NAMES, type)) {
        DebugWrapper::LogErrorFormat(UNKNOWN_TYPE_MESSAGE, type);
    }
    return LookupText(PROMOTION_NAMES, type);
}

std::string GetStageNameWithoutDifficulty(int64_t stageId) {
    const std::string_view separator = DifficultySeparator();
    const std::string name = NameOf(TableManager::StageInfoTable().TryGetValue(stageId));
    const size_t position = name.find(separator);
    // The counterpart of DifficultyOf keeps what follows the bracket. "(Hard) Drowned Fen 3" is
    // cut from position 6, and Trim removes the space left in front. A name without a bracket is
    // returned whole.
    return position == std::string::npos ? name : Trim(name.substr(position + separator.size()));
}

std::string GetThemeTitle(int64_t themeId) {
    const std::string name = NameOf(TableManager::ThemeInfoTable().TryGetValue(themeId));
    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(themeId);
    // Only the first stage is read, so the title is right only if a theme's stages share one
    // difficulty.
    const std::string difficulty = stages.empty() ? "" : DifficultyOf(NameOf(stages.front()));
    // With either part missing no space is added, and an empty name hides the difficulty too.
    return difficulty.empty() || name.empty() ? name : difficulty + " " + name;
}

std::string GetStageNameString(const std::vector<int64_t>& stageIds) {
    return NameLines(TableManager::StageInfoTable(), stageIds);
}

std::string GetThemeNameString(const std::vector<int64_t>& themeIds) {
    return NameLines(TableManager::ThemeInfoTable(), themeIds);
}

std::string GetThemeTitleString(const std::vector<int64_t>& themeIds) {
    std::vector<std::string> titles;
    for (const int64_t id : themeIds) {
        titles.push_back(GetThemeTitle(id));
    }
    return Join("\n", titles);
}

std::string GetRomeNumber(int number) {
    const auto& numerals = SharedData().romanNumberData;
    // Positions count from 0. The numeral comes from the table's rows and not from arithmetic as
    // in ToRoman, so it ends where the table ends.
    return number >= 0 && number < std::ssize(numerals) ? numerals[number].romanNumber : "";
}

std::string ToRoman(int number) {
    std::string roman;
    for (const auto& [value, numeral] : RomanMap) {
        // Each value is used as often as it fits: 14 takes 10 once, and the 4 that is left matches
        // IV, which gives "XIV". Zero and negative numbers fit no value and give the empty text.
        for (; number >= value; number -= value) {
            roman += numeral;
        }
    }
    return roman;
}

}  // namespace ember::CommonUI
