/*
 * Looks up table versions by name and describes the whole version record to a Fields object. Both
 * jobs run over one constant list that pairs a JSON key with a pointer to the member holding that
 * version, so a table is entered once and serves both. GetTableVersion searches the list for a
 * matching name, while Describe walks it from start to end and then adds the two versions that
 * belong to no single table.
 */
#include "tables/shared/LegacyDataVer.h"

#include <string>

#include "engine/json/Fields.h"
#include "tables/shared/StaticDataBase.h"

namespace ember::vantel {
namespace {

// One entry of the list. The member pointer names a field of LegacyDataVer without being tied to
// an object, so the same constant entry works for every instance once it is applied with
// `this->*member`.
struct VersionField {
    const char* key;
    int64_t LegacyDataVer::* member;
};

// A new table needs a field in LegacyDataVer and an entry here. Without the entry the field still
// compiles, but it is neither described nor found by name and keeps its 0. The compiler checks
// that the member exists, not that the key belongs to it, so the two names in an entry must be
// kept alike. Lookup does not depend on the order; it only sets the order in which Describe passes
// the fields.
constexpr VersionField TABLE_VERSIONS[] = {
    {"abilityStatInfoTableVersion", &LegacyDataVer::abilityStatInfoTableVersion},
    {"achievementInfoTableVersion", &LegacyDataVer::achievementInfoTableVersion},
    {"aideInfoTableVersion", &LegacyDataVer::aideInfoTableVersion},
    {"artifactInfoTableVersion", &LegacyDataVer::artifactInfoTableVersion},
    {"attendanceInfoTableVersion", &LegacyDataVer::attendanceInfoTableVersion},
    {"blackMarketInfoTableVersion", &LegacyDataVer::blackMarketInfoTableVersion},
    {"bossDollInfoTableVersion", &LegacyDataVer::bossDollInfoTableVersion},
    {"bossDollPassiveInfoTableVersion", &LegacyDataVer::bossDollPassiveInfoTableVersion},
    {"collectionInfoTableVersion", &LegacyDataVer::collectionInfoTableVersion},
    {"craftingStatInfoTableVersion", &LegacyDataVer::craftingStatInfoTableVersion},
    {"darkPowerInfoTableVersion", &LegacyDataVer::darkPowerInfoTableVersion},
    {"dollCollectionInfoTableVersion", &LegacyDataVer::dollCollectionInfoTableVersion},
    {"dollInfoTableVersion", &LegacyDataVer::dollInfoTableVersion},
    {"drawEventInfoTableVersion", &LegacyDataVer::drawEventInfoTableVersion},
    {"dropInfoTableVersion", &LegacyDataVer::dropInfoTableVersion},
    {"effectInfoTableVersion", &LegacyDataVer::effectInfoTableVersion},
    {"eventInfoTableVersion", &LegacyDataVer::eventInfoTableVersion},
    {"foodInfoTableVersion", &LegacyDataVer::foodInfoTableVersion},
    {"gachaDollBoxInfoTableVersion", &LegacyDataVer::gachaDollBoxInfoTableVersion},
    {"gachaItemBoxInfoTableVersion", &LegacyDataVer::gachaItemBoxInfoTableVersion},
    {"gachaLevelInfoTableVersion", &LegacyDataVer::gachaLevelInfoTableVersion},
    {"itemInfoTableVersion", &LegacyDataVer::itemInfoTableVersion},
    {"levelInfoTableVersion", &LegacyDataVer::levelInfoTableVersion},
    {"levelMissionInfoTableVersion", &LegacyDataVer::levelMissionInfoTableVersion},
    {"manufactureInfoTableVersion", &LegacyDataVer::manufactureInfoTableVersion},
    {"missionInfoTableVersion", &LegacyDataVer::missionInfoTableVersion},
    {"monsterInfoTableVersion", &LegacyDataVer::monsterInfoTableVersion},
    {"monsterLevelInfoTableVersion", &LegacyDataVer::monsterLevelInfoTableVersion},
    {"monsterRelationshipInfoTableVersion", &LegacyDataVer::monsterRelationshipInfoTableVersion},
    {"mystericPowerInfoTableVersion", &LegacyDataVer::mystericPowerInfoTableVersion},
    {"ordealDungeonBuffInfoTableVersion", &LegacyDataVer::ordealDungeonBuffInfoTableVersion},
    {"phantomInfoTableVersion", &LegacyDataVer::phantomInfoTableVersion},
    {"phantomPassiveInfoTableVersion", &LegacyDataVer::phantomPassiveInfoTableVersion},
    {"potionInfoTableVersion", &LegacyDataVer::potionInfoTableVersion},
    {"promotionInfoTableVersion", &LegacyDataVer::promotionInfoTableVersion},
    {"promotionStatInfoTableVersion", &LegacyDataVer::promotionStatInfoTableVersion},
    {"questInfoTableVersion", &LegacyDataVer::questInfoTableVersion},
    {"raidRewardInfoTableVersion", &LegacyDataVer::raidRewardInfoTableVersion},
    {"relicInfoTableVersion", &LegacyDataVer::relicInfoTableVersion},
    {"runeCollectionInfoTableVersion", &LegacyDataVer::runeCollectionInfoTableVersion},
    {"runeInfoTableVersion", &LegacyDataVer::runeInfoTableVersion},
    {"runeStatInfoTableVersion", &LegacyDataVer::runeStatInfoTableVersion},
    {"showcaseInfoTableVersion", &LegacyDataVer::showcaseInfoTableVersion},
    {"siegeRewardInfoTableVersion", &LegacyDataVer::siegeRewardInfoTableVersion},
    {"skillArousalStatInfoTableVersion", &LegacyDataVer::skillArousalStatInfoTableVersion},
    {"skillInfoTableVersion", &LegacyDataVer::skillInfoTableVersion},
    {"skillStoneCollectionInfoTableVersion", &LegacyDataVer::skillStoneCollectionInfoTableVersion},
    {"skillStoneInfoTableVersion", &LegacyDataVer::skillStoneInfoTableVersion},
    {"soldierInfoTableVersion", &LegacyDataVer::soldierInfoTableVersion},
    {"soldierTraitInfoTableVersion", &LegacyDataVer::soldierTraitInfoTableVersion},
    {"soulStoneInfoTableVersion", &LegacyDataVer::soulStoneInfoTableVersion},
    {"specialEquipmentInfoTableVersion", &LegacyDataVer::specialEquipmentInfoTableVersion},
    {"specialRelicInfoTableVersion", &LegacyDataVer::specialRelicInfoTableVersion},
    {"stageArrangeInfoTableVersion", &LegacyDataVer::stageArrangeInfoTableVersion},
    {"stageInfoTableVersion", &LegacyDataVer::stageInfoTableVersion},
    {"statBookInfoTableVersion", &LegacyDataVer::statBookInfoTableVersion},
    {"statUpgradeInfoTableVersion", &LegacyDataVer::statUpgradeInfoTableVersion},
    {"storeInfoTableVersion", &LegacyDataVer::storeInfoTableVersion},
    {"summonItemInfoTableVersion", &LegacyDataVer::summonItemInfoTableVersion},
    {"summonRuneInfoTableVersion", &LegacyDataVer::summonRuneInfoTableVersion},
    {"themeInfoTableVersion", &LegacyDataVer::themeInfoTableVersion},
    {"trainingMissionInfoTableVersion", &LegacyDataVer::trainingMissionInfoTableVersion},
    {"traitInfoTableVersion", &LegacyDataVer::traitInfoTableVersion},
    {"useItemEventInfoTableVersion", &LegacyDataVer::useItemEventInfoTableVersion},
    {"userPassiveInfoTableVersion", &LegacyDataVer::userPassiveInfoTableVersion},
};

}  // namespace

// Compares names entry by entry and returns the first match. The table name comes without the
// suffix: "ItemInfoTable" becomes "ItemInfoTableVersion", which is matched against the accessor
// form of the key "itemInfoTableVersion". The comparison is exact, so a different case or a name
// that already ends in "Version" finds nothing.
int64_t LegacyDataVer::GetTableVersion(std::string_view tableName) const {
    for (const auto& [key, member] : TABLE_VERSIONS) {
        // The view is copied into a std::string first, because the suffix is appended to it and a
        // view owns no storage to grow.
        if (AccessorName(key) == std::string(tableName) + "Version") {
            return this->*member;
        }
    }
    // An unknown name gives the same 0 as a table whose version is 0, so a caller cannot tell a
    // misspelt name from a table that uses the shipped copy.
    return 0;
}

// Not const, unlike the lookup: `this->*member` is here a modifiable reference to the field
// itself, so the Fields object is able to fill the record as well as read it.
void LegacyDataVer::Describe(Fields& f) {
    for (const auto& [key, member] : TABLE_VERSIONS) {
        f(key, this->*member);
    }
    // These two stay out of the list on purpose of the lookup: GetTableVersion can return only
    // what the list holds, so neither can be mistaken for a game table.
    f("localizationVersion", localizationVersion);
    f("version", version);
}

}  // namespace ember::vantel
