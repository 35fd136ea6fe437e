/*
 * Checks the shape of the shipped tables that game rules rely on: ids worked out from other
 * columns, ordered chains of stages and promotions, and complete sets of grades. Some tests also
 * compare the tables with things outside them, such as a panel template, monster class names and
 * the backend's stage counts. Each test loads the tables before it reads them. Several tests
 * depend on the order in which a table iterates, so they check that order along with the values.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "backend/world/Growth.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

// What the rules take for granted about the shape of the tables, beyond a row naming another.

namespace ember {
namespace {

using ContentCheck = EngineTest;
using testing::ElementsAre;

// Grades run from 1 to this number. The summon level test spells the same six grades out, so the
// two must change together.
constexpr int GRADE_COUNT = 6;
// By the formula for stage ids below: theme 1001 x 10000 + number 1 x 10 + 0 for a stage without
// the boss flag.
constexpr int64_t FIRST_STAGE_ID = 10010010;

// A stage does not hold its own kind; that comes from the row of its theme.
ThemeContentsType ContentsOf(const StageInfoData& stage) {
    return TableManager::ThemeInfoTable()[stage.ThemeId].ThemeContentsType;
}

template <class Row, class Predicate>
bool HasRow(const Table<Row>& table, Predicate matches) {
    for (const auto& [id, row] : table) {
        if (matches(row)) {
            return true;
        }
    }
    return false;
}

// Uses EXPECT rather than ASSERT, so one run lists every row with a wrong id instead of stopping
// at the first.
template <class Row, class IdOf>
void ExpectIds(const Table<Row>& table, std::string_view formula, IdOf idOf) {
    for (const auto& [id, row] : table) {
        EXPECT_EQ(id, idOf(row)) << "The id must be " << formula;
    }
}

TEST_F(ContentCheck, RowsHaveTheIdsThatTheRulesWorkOut) {
    LoadShippedTables();

    // The third stage of theme 1001 has the id 10010030, and with the boss flag 10010031.
    ExpectIds(TableManager::StageInfoTable(), "theme x 10000 + number x 10 + boss flag",
              [](auto& row) { return row.ThemeId * 10000 + row.StageNo * 10 + (row.IsBossStage ? 1 : 0); });
    ExpectIds(TableManager::DollInfoTable(), "a doll's grade x 100 + step",
              [](auto& row) { return row.Grade * 100 + row.Step; });
    ExpectIds(TableManager::RuneStatInfoTable(), "a rune option's stat x 10000 + level",
              [](auto& row) { return static_cast<int>(row.StatType) * 10000 + row.Level; });
    ExpectIds(TableManager::RelicInfoTable(), "a relic's type x 10000 + level",
              [](auto& row) { return row.RelicType * 10000 + row.Level; });
    // Group 2, order 3, level 4 gives 2064. Levels below 20 and orders below 50 keep the parts
    // from running into each other.
    ExpectIds(TableManager::PotionInfoTable(), "a potion's group x 1000 + order x 20 + level",
              [](auto& row) { return row.GroupNo * 1000 + row.Order * 20 + row.Level; });
    ExpectIds(TableManager::FoodInfoTable(), "a food's group x 10 + order",
              [](auto& row) { return row.GroupNo * 10 + row.Order; });
    ExpectIds(TableManager::SoulStoneInfoTable(), "a soul stone's soldier x 1000 + order",
              [](auto& row) { return row.SoldierId * 1000 + row.Order; });
    ExpectIds(TableManager::MonsterRelationshipInfoTable(), "a bond's tier x 1000 + order",
              [](auto& row) { return row.Tier * 1000 + row.Order; });
}

TEST_F(ContentCheck, TheAdventureIsOneChainOfFarmingAndBossStages) {
    LoadShippedTables();

    std::vector<const StageInfoData*> adventure;
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        if (ContentsOf(stage) == ThemeContentsType::ADVENTURE) {
            adventure.push_back(&stage);
        }
    }
    // The loop below takes stages in pairs, so an odd count would make it read past the end.
    ASSERT_EQ(adventure.size() % 2, 0u);
    ASSERT_EQ(adventure.front()->Id, FIRST_STAGE_ID);

    // The first pair has no boss before it, so both of its stages must have 0 as their
    // ActivateStageId.
    int64_t lastBossId = 0;
    for (size_t i = 0; i < adventure.size(); i += 2) {
        const StageInfoData& farming = *adventure[i];
        const StageInfoData& boss = *adventure[i + 1];

        // Progress is compared by id, so the table's order must be that of the ids.
        ASSERT_GT(farming.Id, lastBossId);
        // Only the boss flag tells the two ids apart, as in 10010010 and 10010011.
        ASSERT_EQ(boss.Id, farming.Id + 1);
        ASSERT_GT(boss.BossId, 0) << "stage " << boss.Id;
        ASSERT_EQ(farming.ActivateStageId, lastBossId) << "stage " << farming.Id;
        // Both stages of a pair name the boss of the pair before, so the boss does not name its
        // own farming stage.
        ASSERT_EQ(boss.ActivateStageId, lastBossId) << "stage " << boss.Id;
        lastBossId = boss.Id;
    }
}

TEST_F(ContentCheck, EachStageOfALairHasItsOwnBoss) {
    LoadShippedTables();

    std::map<int64_t, std::set<int64_t>> bossesOfTheme;
    std::map<int64_t, int> stagesOfTheme;
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        if (ContentsOf(stage) == ThemeContentsType::THEME_BOSS) {
            // The set drops repeats while the counter does not: three stages with the bosses 7, 8
            // and 7 give 2 against 3 and fail.
            bossesOfTheme[stage.ThemeId].insert(stage.BossId);
            ++stagesOfTheme[stage.ThemeId];
        }
    }
    // Without a single lair, the loop below would pass without checking anything.
    ASSERT_FALSE(stagesOfTheme.empty());
    for (const auto& [theme, stages] : stagesOfTheme) {
        EXPECT_EQ(bossesOfTheme[theme].size(), static_cast<size_t>(stages)) << "theme " << theme;
    }
}

// A battle field's fight stands in the land that its tab's map shows.
TEST_F(ContentCheck, EachBattleFieldFightsInTheLandOfItsMap) {
    LoadShippedTables();
    const std::pair<BattleFieldType, std::string_view> maps[] = {{BattleFieldType::Fire, "fireMap"},
                                                                 {BattleFieldType::Water, "waterMap"},
                                                                 {BattleFieldType::Wind, "windMap"},
                                                                 {BattleFieldType::Earth, "earthMap"}};
    Node* panel = Templates::Instantiate("UIBattleFieldPanel", nullptr, Spawn::INACTIVE);
    for (const auto& [type, mapName] : maps) {
        const Node* map = panel->FindDescendant(mapName);
        ASSERT_NE(map, nullptr) << mapName;
        // The panel was spawned inactive, so the search has to include inactive nodes to find the
        // map's image.
        const std::string& land = map->GetComponentInChildren<Image>(Inactive::INCLUDE)->GetSprite().Name();
        const int64_t stage = CommonGame::GetBattleFieldStageIdByBattleFieldType(type);
        EXPECT_EQ(land, CommonGame::GetBackgroundResName(stage).bgResName) << mapName;
    }
}

TEST_F(ContentCheck, EveryWaveHasMonstersAndPlacesForThem) {
    LoadShippedTables();

    for (const auto& [id, wave] : TableManager::StageArrangeInfoTable()) {
        // One place marked with 1 is enough for an arrangement to pass.
        EXPECT_THAT(wave.Arranges, testing::Contains(1)) << "arrangement " << id;
    }
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        // A boss takes up one round: five rounds with a boss leave four waves. A stage with
        // nothing but its boss has none and may leave its monsters and arrangements unset.
        const int waves = stage.Round - (stage.BossId > 0 ? 1 : 0);
        if (waves > 0) {
            // The smallest id must be above 0, so every entry has to be filled, not just one for
            // each wave.
            ASSERT_GT(std::ranges::min(stage.ArrangementIds), 0) << "stage " << id;
            ASSERT_GT(std::ranges::min(stage.MonsterIds), 0) << "stage " << id;
        }
    }
}

TEST_F(ContentCheck, EveryStageDrainsTheFighterAndHigherLevelsDrainMore) {
    LoadShippedTables();

    // The fighter loses the level's stage damage on top of a fixed drain, so it can only add to it.
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().GetValue(stage.MonsterLv);
        ASSERT_TRUE(level) << "stage " << id << " has no row for monster level " << stage.MonsterLv;
        EXPECT_GE(level->StageDamage, 0) << "stage " << id << ", monster level " << stage.MonsterLv;
    }
    // Rows are compared in table order. Equal damage on neighbouring levels passes and only a drop
    // fails; starting from 0 also rejects a negative first value.
    double lastDamage = 0;
    for (const auto& [id, level] : TableManager::MonsterLevelInfoTable()) {
        EXPECT_GE(level.StageDamage, lastDamage) << "monster level " << id;
        lastDamage = level.StageDamage;
    }
}

TEST_F(ContentCheck, EveryPromotionAfterTheFirstHasItsTrial) {
    LoadShippedTables();

    // The 1 stands in for the first promotion, which has no trial stage. With promotions 1, 2 and
    // 3, the stages must be numbered 2 and 3.
    std::vector<int> trials{1};
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        if (ContentsOf(stage) == ThemeContentsType::PROMOTION) {
            trials.push_back(stage.StageNo);
        }
    }
    std::vector<int> promotions;
    for (const auto& [id, promotion] : TableManager::PromotionInfoTable()) {
        promotions.push_back(promotion.PromotionNo);
        EXPECT_EQ(promotion.PromotionNo, std::ssize(promotions)) << "promotion " << id;
    }
    // Comparing whole lists catches a missing trial, a surplus one and a wrong order alike.
    EXPECT_EQ(trials, promotions);
}

TEST_F(ContentCheck, EverySummonLevelHasAChanceForEachGrade) {
    LoadShippedTables();

    // A draw takes the place of a weight for the grade.
    std::map<std::pair<GachaType, int>, std::vector<int>> grades;
    for (const auto& [id, row] : TableManager::GachaLevelInfoTable()) {
        grades[{row.Type, row.Level}].push_back(row.GradeOrTier);
    }
    for (const GachaType type : EnumValues<GachaType>()) {
        for (int level = 0; level <= GameVariables::MaxGachaLevel; ++level) {
            // A type and level without rows gets an empty list here and fails. ElementsAre also
            // fixes the order: the third weight must belong to grade 3, or a draw in third place
            // would give the wrong grade.
            EXPECT_THAT((grades[{type, level}]), ElementsAre(1, 2, 3, 4, 5, 6))
                << EnumName(type) << " at level " << level;
        }
    }
}

TEST_F(ContentCheck, EveryGradeHasSomethingToDraw) {
    LoadShippedTables();

    for (int grade = 1; grade <= GRADE_COUNT; ++grade) {
        SCOPED_TRACE(testing::Message() << "grade " << grade);
        // The parameter is generic, so the same test serves rows of different tables as long as
        // they have a Grade.
        const auto isOfGrade = [grade](auto& row) { return row.Grade == grade; };

        EXPECT_TRUE(HasRow(TableManager::RuneInfoTable(), isOfGrade));
        EXPECT_TRUE(HasRow(TableManager::SkillStoneInfoTable(), isOfGrade));
        EXPECT_TRUE(HasRow(TableManager::SkillInfoTable(),
                           [&](auto& row) { return isOfGrade(row) && row.SkillType == SkillType::ATTACK; }));
        for (int step = 1; step <= GameVariables::MaxDollStep; ++step) {
            // Looks rows up by the ids that the first test verifies: grade 3, step 2 is doll 302
            // and bond 3002. MaxDollStep thus sets how many bonds a tier needs as well.
            EXPECT_TRUE(TableManager::DollInfoTable().GetValue(grade * 100 + step)) << "doll step " << step;
            EXPECT_TRUE(TableManager::MonsterRelationshipInfoTable().GetValue(grade * 1000 + step));
        }
    }
}

TEST_F(ContentCheck, NoMonsterSkillCanBeSummoned) {
    LoadShippedTables();

    for (const auto& [id, skill] : TableManager::SkillInfoTable()) {
        // Ids from this one upwards belong to monsters. Their type must be NORMAL_ATTACK, which is
        // not among the types that FirstSkillSummon in the training checks counts as drawable.
        if (id >= GameVariables::MonsterNormalAttackId1) {
            EXPECT_EQ(skill.SkillType, SkillType::NORMAL_ATTACK) << "skill " << id;
        }
    }
}

// A stat stone's effects are read as stats at every refresh, and an effect that acts in battle has none: its
// stone belongs to the attack skill that the damage rules read it from.
TEST_F(ContentCheck, AStoneThatActsInBattleBelongsToAnAttackSkill) {
    LoadShippedTables();

    for (const auto& [id, stone] : TableManager::SkillStoneInfoTable()) {
        SCOPED_TRACE(testing::Message() << "stone " << id);
        for (const SkillStoneEffectType effect : {stone.EffectType1, stone.EffectType2}) {
            const bool isStat = SkillStoneRules::GetSkillStoneStatValue(effect) != StatType::NONE;
            // NONE has no stat to act on either, so it is excluded by name; otherwise an empty
            // effect slot would require an attack stone.
            if (effect != SkillStoneEffectType::NONE && !isStat) {
                EXPECT_EQ(stone.StoneType, SkillStoneType::ATTACK) << EnumName(effect);
            }
        }
        // The lookup comes before the type is known, so the result may be null for stones of other
        // types. Only the attack branch uses it, after an ASSERT.
        const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(stone.SkillId);
        if (stone.StoneType == SkillStoneType::ATTACK) {
            ASSERT_TRUE(skill);
            EXPECT_EQ(skill->SkillType, SkillType::ATTACK);
        } else {
            // Stones of the other types must not name a skill at all.
            EXPECT_EQ(stone.SkillId, 0);
        }
    }
}

TEST_F(ContentCheck, NoTabOfTheStoreSellsASkillStoneWhileTheyAreClosed) {
    LoadShippedTables();

    // The tabs of the store's own screen; the other stores belong to features that are closed.
    constexpr StoreItemType LISTED[] = {StoreItemType::NORMAL, StoreItemType::CASH, StoreItemType::GEM,
                                        StoreItemType::EVENT, StoreItemType::MILEAGE};
    for (const auto& [id, row] : TableManager::StoreInfoTable()) {
        const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row.SellItemId);
        // Hidden rows, and rows whose SellItemId finds no item, are passed over here.
        if (row.IsShow && item && std::ranges::count(LISTED, row.StoreType) > 0) {
            EXPECT_NE(item->Type, ItemType::SKILL_STONE) << "store row " << id;
        }
    }
}

TEST_F(ContentCheck, EachRaidIsFoughtByTheBossOfItsOwnKind) {
    LoadShippedTables();

    // The boss's class sets its hit points, and the festival's boss alone is ended apart from the others.
    const std::map<BossRaidType, std::string> classes{
        {BossRaidType::RAID_1, "GameMonsterBossRaid1"},
        {BossRaidType::RAID_2, "GameMonsterBossRaid2"},
        {BossRaidType::RAID_3, "GameMonsterBossRaid3"},
        {BossRaidType::RAID_4, "GameMonsterBossRaid4"},
        {BossRaidType::RAID_5, "GameMonsterBossRaid5_Normal"},
        {BossRaidType::RAID_6, "GameMonsterBossRaid6"},
        {BossRaidType::RAID_100, "GameMonsterBossRaid5"},
        {BossRaidType::GUILD_RAID_1, "GameMonsterGuildBossRaid1"},
    };
    for (const auto& [raid, expected] : classes) {
        // The path runs from the raid type to its stage id, from the stage to its BossId, and from
        // that monster to its prefab name. A mistake in any of these steps shows up as a wrong
        // class.
        const StageInfoData& stage =
            TableManager::StageInfoTable()[CommonGame::GetBossRaidStageIdByRaidType(raid)];
        EXPECT_EQ(TableManager::MonsterInfoTable()[stage.BossId].BasePrefabName, expected)
            << "the boss of " << EnumName(raid);
    }
}

/// The stage count of a player whose adventure has just reached the stage: one more than the bosses passed.
int StageCountAt(int64_t stageId) {
    int count = 1;
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        // The stage itself is not counted, so both stages of a pair give the same result: 10010020
        // and 10010021 each have only boss 10010011 before them, which makes 2. Other kinds of
        // stage are left out, whatever their ids.
        if (id < stageId && stage.IsBossStage && ContentsOf(stage) == ThemeContentsType::ADVENTURE) {
            ++count;
        }
    }
    return count;
}

TEST_F(ContentCheck, TheGeneratedPlayersScoreOnEachRaidFromWhereItOpens) {
    LoadShippedTables();
    const auto shared = SharedTables();
    const auto* firstRaid = shared->contentsOpenInfo.Find(&vantel::ContentsOpenInfo::id,
                                                          static_cast<int>(ContentsOpenType::BOSS_RAID));
    ASSERT_TRUE(firstRaid);

    // The position in this list is the board number that the backend expects, counted from 0.
    // Moving an entry would compare the wrong boards; the failure message adds 1 for the reader.
    const int64_t openings[] = {firstRaid->openStageId, OpeningStage::RAID_2, OpeningStage::RAID_3,
                                OpeningStage::RAID_4,   OpeningStage::RAID_5, OpeningStage::AWAKENING};
    for (int board = 0; board < static_cast<int>(std::size(openings)); ++board) {
        EXPECT_EQ(backend::Growth::RaidOpeningStage(board), StageCountAt(openings[board]))
            << "raid " << board + 1;
    }
}

}  // namespace
}  // namespace ember
