/*
 * Looks up ids that are kept outside the game's tables (in constants, in rules and in the shared
 * tables) and fails for those that have no row. The id lookups share one helper, which holds the
 * shipped content and builds a table's set of ids at the first question about that table. One test
 * compares names instead: the content openings against the entries of a popup template. The checks
 * are expectations rather than assertions, so one run lists all the missing ids together.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "player/rules/contents/OpeningCheck.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/PassRows.h"
#include "tables/types/MailType.h"
#include "tests/content/References.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

// Ids that the code and the shared tables name, and the game's tables must have.

namespace ember {
namespace {

using ContentCheck = EngineTest;

// The content is loaded when the object is made and stays constant, so an answer cached for a
// table remains valid for the object's whole life.
class IdCheck {
public:
    /// As in the tables, 0 and a negative number name nothing.
    void Expect(const std::string& table, std::string_view user, const std::vector<int64_t>& ids) {
        // A table asked about for the first time gets an empty function here, which tests as
        // false. The table is therefore scanned once, however many ids are looked up in it.
        Target::Exists& exists = existsByTable[table];
        if (!exists) {
            exists = RowOf(table).prepare(content);
        }
        // The set behind `exists` holds text, so 10101 is looked up as "10101".
        for (const int64_t id : ids) {
            EXPECT_TRUE(id <= 0 || exists(std::to_string(id)))
                << Format("{0}: there is no {1} row with Id {2}", user, table, id);
        }
    }

    const Content content = Content::Shipped();

private:
    std::map<std::string, Target::Exists> existsByTable;
};

/// Tells from a constant's name which table it points into. Empty if it is no row's id.
std::string TableOfConstant(const std::string& name) {
    // The first pattern that matches wins, so the order matters. A name ending in StageId2 also
    // ends in Id2, and would be looked up among the items if the broad last pattern came earlier.
    // The first entry has an empty table and takes its names out of the check before the other
    // patterns see them.
    static const std::pair<Regex, const char*> TABLES[] = {
        {Regex("^ActivityLog|BuffId$"), ""},
        {Regex("StageId[0-9]*$"), "StageInfoTable"},
        {Regex("ThemeId$"), "ThemeInfoTable"},
        {Regex("Store(Item)?Id$"), "StoreInfoTable"},
        {Regex("(Skill|Attack)Id[0-9]*$"), "SkillInfoTable"},
        {Regex("TutorialId$"), "TrainingMissionInfoTable"},
        {Regex("SoldierId$"), "SoldierInfoTable"},
        {Regex("(Id[0-9]*|CostTicket)$"), "ItemInfoTable"},
    };
    for (const auto& [pattern, table] : TABLES) {
        if (pattern.IsMatch(name)) {
            return table;
        }
    }
    // A name that no pattern takes is skipped by the caller, just like the names excluded on
    // purpose.
    return "";
}

// Constants have no names at run time, so the test reads the header as text and judges each
// constant by its name.
TEST_F(ContentCheck, EveryIdAmongTheGameConstantsHasItsRow) {
    IdCheck check;
    const std::string& header = check.content.code.at("src/tables/GameVariables.h");
    // Takes single constants whose value is plain digits, with or without separators, such as
    // 1'000. Negative values and expressions do not match and are passed over.
    const Regex constant(R"(constexpr int(?:64_t)? (\w+) = ([0-9']+);)");

    int checked = 0;
    for (const RegexMatch& match : constant.Matches(header)) {
        const std::string& name = match.groups[1];
        if (const std::string table = TableOfConstant(name); !table.empty()) {
            // The separators must go before parsing: 1'000 becomes 1000.
            check.Expect(table, name, {ParseInt64(Replace(match.groups[2], "'", ""))});
            ++checked;
        }
    }
    // Without this, a new way of writing the constants could leave the loop with nothing to check,
    // and the test would still pass. Exactly 100 is not enough.
    EXPECT_GT(checked, 100) << "The constants are no longer written as this test reads them";

    // A list does not fit the pattern above, which wants digits right after the equals sign, so
    // its ids are taken from the compiled constant.
    const auto& stoneProducts = GameVariables::SkillStoneStoreIds;
    check.Expect("StoreInfoTable", "SkillStoneStoreIds", {stoneProducts.begin(), stoneProducts.end()});
}

// The numbers written out here are copies. When a rule starts to use another id, its list has to
// be changed by hand, or the test goes on checking the old one.
TEST_F(ContentCheck, EveryIdThatARuleNamesHasItsRow) {
    IdCheck check;

    check.Expect("SkillInfoTable", "The first skill", {11});
    // The normal attack is row 0, which `Expect` takes for naming nothing.
    EXPECT_TRUE(RowOf("SkillInfoTable").prepare(check.content)("0")) << "there is no normal attack, skill 0";
    check.Expect("PromotionInfoTable", "The first promotion", {101});
    check.Expect("ManufactureInfoTable", "The new player's guide", {10101});
    check.Expect("ItemInfoTable", "Summon tickets", {133, 134, 135, 20231});
    check.Expect("RuneInfoTable", "Summon rewards", {309, 111, 224, 312, 113, 225, 316, 116, 231, 232});
    check.Expect("MonsterInfoTable", "Raid minions", {110, 260, 1450, 1580});
    check.Expect("SkillInfoTable", "The third raid", {16701, 16702, 16703, 16704, 16705, 16706});
    check.Expect("MonsterLevelInfoTable", "The fifth raid's boss after each groggy",
                 {1, 300, 700, 1200, 2700, 4100, 6300, 7800, 9000, 10000});
    // These come from the constants themselves, so they follow a change of the gates without an
    // edit here.
    check.Expect("StageInfoTable", "Feature gates",
                 {OpeningStage::SHOWCASE, OpeningStage::RAID_2, OpeningStage::OLD_DUNGEON,
                  OpeningStage::RAID_3, OpeningStage::RAID_4, OpeningStage::RAID_5, OpeningStage::AWAKENING,
                  OpeningStage::BOSS_DOLL_SLOTS_CLEARED});
    check.Expect("StageInfoTable", "Difficulty gates",
                 {10080151, 10180151, 10280151, 10380301, 10480301, 10560451, 10640451, 10720451, 10800451,
                  10880151, 10960151, 11040151, 11120301, 11200301, 11280451, 11360451, 11440451, 11520451,
                  11600151, 11680151, 11760151, 11840301, 11920301, 12000451, 12080451, 12160451, 12240451,
                  12320151, 12400151, 12480151, 12560301, 12640301, 12720451, 12800451, 12880451});

    // A board's number stands in the GroupId column and not in the row's key, so `RowOf` would
    // search the wrong column. One row with the number is enough.
    const Target::Exists isAttendanceBoard = GroupOf("AttendanceInfoTable", "GroupId").prepare(check.content);
    EXPECT_TRUE(isAttendanceBoard("300"));
    EXPECT_TRUE(isAttendanceBoard("400"));
}

TEST_F(ContentCheck, TheSharedTablesNameStagesAndLevelsThatExist) {
    IdCheck check;
    const auto shared = SharedTables();

    // An opening whose stage is 0 passes, because `Expect` skips it.
    for (const auto& opening : shared->contentsOpenInfo) {
        check.Expect("StageInfoTable", "contentsOpenInfo", {opening.openStageId});
    }
    for (const auto& limitBreak : shared->accessoryLimitBreakData) {
        check.Expect("StageInfoTable", "accessoryLimitBreakData", {limitBreak.minStageLevel});
    }
    check.Expect("StageInfoTable", "seasonPassConstData", {shared->seasonPassConstData->speedModeMinStageId});
    check.Expect("LevelInfoTable", "gameVariableData", {shared->gameVariableData->maxUserLevel});
    check.Expect("TrainingMissionInfoTable", "spiritBlessingConstData",
                 {shared->spiritBlessingConstData->clearTutorialID});
}

// The popup shows the picture of the content that it announces, found by the content's name in its list.
TEST_F(ContentCheck, EveryContentThatAnnouncesItsOpeningHasAPicture) {
    const Content content = Content::Shipped();
    // A missing template makes `at` throw, so the test fails instead of finding no pictures to
    // compare.
    const std::string& popup = content.templates.at("assets/templates/contents/UIContentsOpenPopup.xml");
    std::set<std::string> pictured;
    // Type has to be the first attribute, one space after the element's name. An entry written
    // differently is not collected, and its content is reported as having no picture.
    for (const RegexMatch& entry : Regex(R"re(<iconDataList Type="(\w+)")re").Matches(popup)) {
        pictured.insert(entry.groups[1]);
    }
    const auto shared = SharedTables();
    for (const auto& opening : shared->contentsOpenInfo) {
        // The row's id is the number of a ContentsOpenType, and the name of that value must equal
        // the template's Type letter for letter.
        const std::string name = EnumName(static_cast<ContentsOpenType>(opening.id));
        // Rows that are not in service need no picture.
        EXPECT_TRUE(!opening.isService || pictured.contains(name)) << Format(
            "contentsOpenInfo {0} ({1}) has no picture in the contents-open popup", opening.id, name);
    }
}

TEST_F(ContentCheck, TheSharedTablesNameItemsThatExist) {
    IdCheck check;
    const auto shared = SharedTables();

    const auto& event = *shared->routineEventData;
    check.Expect("ItemInfoTable", "routineEventData",
                 {event.bingGoEventCostId, event.drawEventCostId, event.eventShopCostId,
                  event.useEventResetCostId, event.eventBoxId});
    for (const auto& upgrade : shared->accessoryInheritUpgradeData) {
        const auto& itemIds = upgrade.materialCurrencyKeys;
        check.Expect("ItemInfoTable", "accessoryInheritUpgradeData", {itemIds.begin(), itemIds.end()});
    }

    for (const auto& bundle : shared->mailBundleData) {
        // The bundle has to be handed to the manager before it is read back below. `isGroup`
        // decides which of the row's two fields holds its contents.
        MailbundleManager::UpdateMailBundle(bundle.id, bundle.isGroup,
                                            bundle.isGroup ? bundle.bundleGroup : bundle.bundle);
        for (const auto& line : MailbundleManager::GetMailBundle(bundle.id)) {
            // Only lines of normal mail have their `itemId` looked up among the items; lines of
            // other types are passed over.
            if (line.mailType == static_cast<int>(MailType::Normal)) {
                check.Expect("ItemInfoTable", Format("mailBundleData {0}", bundle.id), {line.itemId});
            }
        }
    }
}

}  // namespace
}  // namespace ember
