/*
 * Builds the descriptive texts of items, drop places, equipment skills and skill stones from table
 * rows and localized patterns. GetItemDesc picks by the item's link type, then by its item type,
 * what joins the row's own description, and calls the two drop-place functions for it. Those turn
 * an id into a list of place ids through a cached map, then the list into names, and put a heading
 * in front only when there are names. GetItemDesc, the skill book function and the equipment
 * function return an empty string for an id without a row, while GetSkillStoneDescText has a text
 * for that case.
 */
#include "tables/wording/DescriptionTexts.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/LocalizationReader.h"
#include "tables/TableManager.h"
#include "tables/ports/StatBooks.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Lookup.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"

namespace ember::CommonUI {

namespace {

constexpr TextId BOOK_STAGES_HEADING_TEXT{10420};
constexpr TextId ATTACK_BOOK_NOT_DROPPED_TEXT{10026};
constexpr TextId OTHER_BOOK_NOT_DROPPED_TEXT{10635};
constexpr TextId MATERIAL_THEMES_HEADING_TEXT{9487};
constexpr TextId EQUIPMENT_SKILL_TEXT{10631};
constexpr TextId NO_STONE_TEXT{9792};
constexpr TextId UNKNOWN_STONE_TEXT{9478};
constexpr TextId STAT_BOOK_HEADING_TEXT{11789};
constexpr TextId STAT_BOOK_USES_TEXT{10376};

constexpr std::pair<EquipmentSkillTriggerType, TextId> SKILL_TRIGGER_TEXTS[] = {
    {EquipmentSkillTriggerType::NORMAL_ATTACK, TextId{9564}},
    {EquipmentSkillTriggerType::GET_DAMAGE, TextId{9486}},
};

// Picks between the two "not dropped" texts only. DASH counts as an attack here, and a type not
// named falls to the text for other books.
bool IsAttack(SkillType type) {
    return type == SkillType::NORMAL_ATTACK || type == SkillType::ATTACK ||
           type == SkillType::RANDOM_ATTACK || type == SkillType::DASH;
}

bool ListsItsThemes(ItemType type) {
    return type == ItemType::MATERIAL || type == ItemType::CONSUMABLE || type == ItemType::NORMAL;
}

// An id that the map lacks becomes an empty list, so the name builders need no null check. The
// list is copied out of the cached map.
std::vector<int64_t> PlacesOf(const IdLists& places, int64_t id) {
    const std::vector<int64_t>* found = places.GetValue(id);
    return found ? *found : std::vector<int64_t>{};
}

// Keeps a heading from standing alone: without names the heading is dropped too, and WithParagraph
// then adds no blank line.
std::string UnderHeading(TextId heading, const std::string& names) {
    return names.empty() ? "" : Localization::Dev(heading) + names;
}

std::string WithParagraph(const std::string& text, const std::string& paragraph) {
    return paragraph.empty() ? text : text + "\n\n" + paragraph;
}

// Three lines: the heading, the stat with its value, and the level and maximum use count from the
// book's progress.
std::string StatBookDesc(const StatBookInfoData& book) {
    const StatBookProgress progress = GetStatBookProgress(book.Id);
    return Format("{0}\n{1}\n{2}", Localization::Dev(STAT_BOOK_HEADING_TEXT),
                  GetStatValueTextDescriptive(book.StatType, book.StatValue),
                  Localization::Dev(STAT_BOOK_USES_TEXT, progress.level, progress.maxUseCount));
}

}  // namespace

std::string GetItemDesc(int64_t itemId) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        return "";
    }

    const std::string desc = Localization::Dev(item->Desc);
    if (item->LinkType == ItemLinkType::SKILL_BOOK) {
        // False keeps a book that no stage drops at its plain description, because the empty
        // result adds no paragraph.
        return WithParagraph(desc, GetSkillBookDropStageNames(item->LinkId, /*returnEmptyText=*/false));
    }
    if (item->LinkType == ItemLinkType::STAT_BOOK) {
        const StatBookInfoData* book = TableManager::StatBookInfoTable().TryGetValue(item->LinkId);
        // The stat book's text replaces the description. The description returns only when the
        // linked book has no row.
        return book ? StatBookDesc(*book) : desc;
    }
    return ListsItsThemes(item->Type) ? WithParagraph(desc, GetMaterialDropThemeNames(itemId)) : desc;
}

std::string GetSkillBookDropStageNames(int64_t skillId, bool returnEmptyText) {
    const SkillInfoData* skill = skillId != 0 ? TableManager::SkillInfoTable().TryGetValue(skillId) : nullptr;
    if (!skill) {
        return "";
    }

    const std::string stages =
        GetStageNameString(PlacesOf(TableManager::CachedSkillBookStageListMap(), skillId));
    // Only a known skill gets the "not dropped" text; an id of 0 or without a row has already
    // returned empty, whatever the flag says.
    if (stages.empty() && returnEmptyText) {
        return Localization::Dev(IsAttack(skill->SkillType) ? ATTACK_BOOK_NOT_DROPPED_TEXT
                                                            : OTHER_BOOK_NOT_DROPPED_TEXT);
    }
    return UnderHeading(BOOK_STAGES_HEADING_TEXT, stages);
}

std::string GetMaterialDropThemeNames(int64_t itemId) {
    if (itemId == 0) {
        return "";
    }

    const std::vector<int64_t> themes = PlacesOf(TableManager::CachedMaterialThemeListMap(), itemId);
    return UnderHeading(MATERIAL_THEMES_HEADING_TEXT, GetThemeTitleString(themes));
}

std::string GetEquipmentSkillStatDesc(int64_t itemId) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item || item->SkillId <= 0) {
        return "";
    }
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(item->SkillId);
    if (!skill) {
        return "";
    }

    // A trigger missing from the table is logged but does not stop the text: the sentence is still
    // built, with LookupText's fallback in the trigger's place.
    if (!Lookup(SKILL_TRIGGER_TEXTS, item->SkillTriggerType)) {
        DebugWrapper::LogErrorFormat("{0} 을 정의할 필요가 있다", item->SkillTriggerType);
    }
    const std::string trigger = LookupText(SKILL_TRIGGER_TEXTS, item->SkillTriggerType);
    return Localization::Dev(EQUIPMENT_SKILL_TEXT, Highlighted(trigger), Highlighted(NameOf(skill)));
}

std::string GetSkillStoneDescText(int64_t skillStoneId) {
    if (skillStoneId == 0) {
        return Localization::Dev(NO_STONE_TEXT);
    }
    const SkillStoneInfoData* stone = TableManager::SkillStoneInfoTable().TryGetValue(skillStoneId);
    if (!stone) {
        return Localization::Dev(UNKNOWN_STONE_TEXT);
    }

    // The text's own placeholder count decides whether values are passed. With 1 or 2 both values
    // go in, so a text with one placeholder simply gets one value more than it uses. With 0, or
    // with 3 and more, the text is fetched without values.
    const int placeholders = LocalizationReader::GetParams(stone->Desc);
    if (placeholders == 1 || placeholders == 2) {
        return Localization::Dev(stone->Desc, stone->EffectValue1, stone->EffectValue2);
    }
    return Localization::Dev(stone->Desc);
}

}  // namespace ember::CommonUI
