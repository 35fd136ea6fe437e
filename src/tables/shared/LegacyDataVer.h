/*
 * Holds one version number per game table, along with one for the text sheet and one general
 * number. A record starts with every number at 0, is described field by field through Describe,
 * and is then asked for a table's version by name. The lookup changes nothing, so it works on a
 * const record.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace ember {
// A declaration is enough here, since Fields appears only as a reference parameter. The source
// file that calls it includes the full class.
class Fields;
}

namespace ember::vantel {

/// The published version of each of the game's own tables and of the text sheet. 0 selects the copy shipped
/// with the app; any other version is downloaded unless the device already holds it.
struct LegacyDataVer {
    // The 0 default has a meaning of its own: a field that nothing fills in keeps selecting the
    // shipped copy of its table. If item tables were at 12 and this field stayed at 0, only the
    // item table would be looked for as a download.
    int64_t abilityStatInfoTableVersion = 0;
    int64_t achievementInfoTableVersion = 0;
    int64_t aideInfoTableVersion = 0;
    int64_t artifactInfoTableVersion = 0;
    int64_t attendanceInfoTableVersion = 0;
    int64_t blackMarketInfoTableVersion = 0;
    int64_t bossDollInfoTableVersion = 0;
    int64_t bossDollPassiveInfoTableVersion = 0;
    int64_t collectionInfoTableVersion = 0;
    int64_t craftingStatInfoTableVersion = 0;
    int64_t darkPowerInfoTableVersion = 0;
    int64_t dollCollectionInfoTableVersion = 0;
    int64_t dollInfoTableVersion = 0;
    int64_t drawEventInfoTableVersion = 0;
    int64_t dropInfoTableVersion = 0;
    int64_t effectInfoTableVersion = 0;
    int64_t eventInfoTableVersion = 0;
    int64_t foodInfoTableVersion = 0;
    int64_t gachaDollBoxInfoTableVersion = 0;
    int64_t gachaItemBoxInfoTableVersion = 0;
    int64_t gachaLevelInfoTableVersion = 0;
    int64_t itemInfoTableVersion = 0;
    int64_t levelInfoTableVersion = 0;
    int64_t levelMissionInfoTableVersion = 0;
    // The text sheet's version is read directly from this field. GetTableVersion does not reach it
    // and answers 0 for any name meant to ask for it.
    int64_t localizationVersion = 0;
    int64_t manufactureInfoTableVersion = 0;
    int64_t missionInfoTableVersion = 0;
    int64_t monsterInfoTableVersion = 0;
    int64_t monsterLevelInfoTableVersion = 0;
    int64_t monsterRelationshipInfoTableVersion = 0;
    int64_t mystericPowerInfoTableVersion = 0;
    int64_t ordealDungeonBuffInfoTableVersion = 0;
    int64_t phantomInfoTableVersion = 0;
    int64_t phantomPassiveInfoTableVersion = 0;
    int64_t potionInfoTableVersion = 0;
    int64_t promotionInfoTableVersion = 0;
    int64_t promotionStatInfoTableVersion = 0;
    int64_t questInfoTableVersion = 0;
    int64_t raidRewardInfoTableVersion = 0;
    int64_t relicInfoTableVersion = 0;
    int64_t runeCollectionInfoTableVersion = 0;
    int64_t runeInfoTableVersion = 0;
    int64_t runeStatInfoTableVersion = 0;
    int64_t showcaseInfoTableVersion = 0;
    int64_t siegeRewardInfoTableVersion = 0;
    int64_t skillArousalStatInfoTableVersion = 0;
    int64_t skillInfoTableVersion = 0;
    int64_t skillStoneCollectionInfoTableVersion = 0;
    int64_t skillStoneInfoTableVersion = 0;
    int64_t soldierInfoTableVersion = 0;
    int64_t soldierTraitInfoTableVersion = 0;
    int64_t soulStoneInfoTableVersion = 0;
    int64_t specialEquipmentInfoTableVersion = 0;
    int64_t specialRelicInfoTableVersion = 0;
    int64_t stageArrangeInfoTableVersion = 0;
    int64_t stageInfoTableVersion = 0;
    int64_t statBookInfoTableVersion = 0;
    int64_t statUpgradeInfoTableVersion = 0;
    int64_t storeInfoTableVersion = 0;
    int64_t summonItemInfoTableVersion = 0;
    int64_t summonRuneInfoTableVersion = 0;
    int64_t themeInfoTableVersion = 0;
    int64_t trainingMissionInfoTableVersion = 0;
    int64_t traitInfoTableVersion = 0;
    int64_t useItemEventInfoTableVersion = 0;
    int64_t userPassiveInfoTableVersion = 0;
    // Described together with the rest but outside the name lookup, like `localizationVersion`;
    // read it from the field.
    int64_t version = 0;

    /// The version of a game table such as "ItemInfoTable"; 0 for any other name.
    int64_t GetTableVersion(std::string_view tableName) const;

    // Covers the table versions through the list in the source file, and the text sheet's and the
    // general version by separate calls.
    void Describe(Fields& f);
};

}  // namespace ember::vantel
