#include <gmock/gmock.h>

#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"
#include "tables/types/SiegeRewardType.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using testing::ElementsAre;

using TableCachesTest = EngineTest;

template <class Row>
std::vector<int64_t> IdsOf(const std::vector<const Row*>& rows) {
    std::vector<int64_t> ids;
    for (const Row* row : rows) {
        ids.push_back(row->Id);
    }
    return ids;
}

TEST_F(TableCachesTest, GachaLevelsAreSplitByTypeAndSortedExceptForRelationships) {
    PutRows(TableManager::GachaLevelInfoTable(),
            {
                {.Id = 1, .Type = GachaType::RUNE, .Level = 1, .GradeOrTier = 2},
                {.Id = 2, .Type = GachaType::RUNE, .Level = 1, .GradeOrTier = 1},
                {.Id = 3, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = 1, .GradeOrTier = 2},
                {.Id = 4, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = 1, .GradeOrTier = 1},
                {.Id = 5, .Type = GachaType{9}, .Level = 1},
            });
    TableManager::MakeCacheTable();

    EXPECT_THAT(IdsOf(TableManager::CachedGachaRuneLevelTable()[1]), ElementsAre(2, 1));
    EXPECT_THAT(IdsOf(TableManager::CachedGachaMonsterRelationshipTable()[1]), ElementsAre(3, 4));
    EXPECT_EQ(TableManager::CachedGachaDollLevelTable().Count(), 0);
}

TEST_F(TableCachesTest, SiegeRewardsAreGroupedByTheKindOfTheirItem) {
    PutRows(TableManager::ItemInfoTable(),
            {{.Id = 1, .Type = ItemType::CHAKRAM}, {.Id = 2, .Type = ItemType::CONSUMABLE}});
    PutRows(TableManager::SiegeRewardInfoTable(),
            {{.Id = 10, .RewardId = 1}, {.Id = 20, .RewardId = 2}, {.Id = 30, .RewardId = 3}});

    const auto& rewards = TableManager::CachedSiegeRewardInfoTable();
    EXPECT_EQ(rewards.Count(), 1);
    EXPECT_THAT(IdsOf(rewards[SiegeRewardType::EQUIPMENT]), ElementsAre(10));
}

TEST_F(TableCachesTest, DropsAreFoundInTheStagesOfOpenThemes) {
    constexpr int BOOK = 1;
    constexpr int ORE = 2;
    constexpr int SWORD = 3;
    constexpr int UNKNOWN_ITEM = 4;
    constexpr int SKILL = 60;
    PutRows(
        TableManager::ItemInfoTable(),
        {
            {.Id = BOOK, .Type = ItemType::CONSUMABLE, .LinkType = ItemLinkType::SKILL_BOOK, .LinkId = SKILL},
            {.Id = ORE, .Type = ItemType::MATERIAL},
            {.Id = SWORD, .Type = ItemType::WEAPON},
        });
    for (const int item : {BOOK, ORE, SWORD, UNKNOWN_ITEM}) {
        PutRows(TableManager::DropInfoTable(), {{.Id = item, .GroupNo = 7, .ItemId = item}});
    }
    PutRows(TableManager::ThemeInfoTable(), {{.Id = 1}, {.Id = 2}, {.Id = 3, .IsLock = true}});
    PutRows(TableManager::StageInfoTable(),
            {
                {.Id = 10, .ThemeId = 1, .BossDropItemGroupNo = 7},
                {.Id = 20, .ThemeId = 2, .DropItemGroupNo = 7, .BossDropItemGroupNo = 7},
                {.Id = 30, .ThemeId = 3, .DropItemGroupNo = 7},
            });

    EXPECT_THAT(TableManager::CachedSkillBookStageListMap()[SKILL], ElementsAre(20, 10, 20));
    EXPECT_THAT(TableManager::CachedMaterialThemeListMap()[ORE], ElementsAre(2, 1));
    EXPECT_EQ(TableManager::CachedMaterialThemeListMap().Count(), 1);
}

TEST_F(TableCachesTest, RowsPutByATestDoNotReachTheShippedOnes) {
    LoadShippedTables();
    PutRows(TableManager::LevelInfoTable(), {{.Level = -1}});

    LoadShippedTables();
    EXPECT_FALSE(TableManager::LevelInfoTable().ContainsKey(-1));
}

}  // namespace
}  // namespace ember
