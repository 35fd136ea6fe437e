/*
 * Checks that a new player can follow the shipped training missions from the first to the last.
 * Chain supplies the missions in table order, and the tests walk it while carrying state forward:
 * the last rewards, the stage reached, or the draws so far. PriceOf turns a mission into item
 * counts to compare with the rewards of the mission before it. FirstSkillSummon and
 * ChanceOfDifferentSkills work out how likely the summons are to fill the skill bar. The helpers
 * read the global tables, so each test loads those before it calls them.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <vector>

#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using ContentCheck = EngineTest;
using Mission = TrainingMissionInfoData;
using ItemCounts = std::map<int64_t, double>;
using enum TrainingMissionType;

// What the rules charge a new player, who owns nothing above the first grades.
constexpr double MEAT_PER_STAT_UPGRADE = 6;
constexpr double GOLD_PER_EQUIPMENT_UPGRADE = 5000;
constexpr double GOLD_PER_RUNE_UPGRADE = 8000;
constexpr double DARK_STONES_PER_ABILITY_ROLL = 25;
constexpr double POWDER_PER_MYSTERIC_POWER = 40;
constexpr int EQUIPMENT_SLOTS = 8;
// At most one new player in a hundred may be left without the skills that the training asks for.
constexpr double LEAST_SHARE_OF_PLAYERS = 0.99;

// The pointers lead into the loaded table, and their order is the order in which the table
// iterates. The tests take neighbours in this list as consecutive missions.
std::vector<const Mission*> Chain() {
    std::vector<const Mission*> chain;
    for (const auto& [id, mission] : TableManager::TrainingMissionInfoTable()) {
        chain.push_back(&mission);
    }
    return chain;
}

// A map keeps one entry per key, so if two reward slots name the same item, only the first slot's
// count is used.
ItemCounts RewardsOf(const Mission& mission) {
    return {{mission.RewardId1, mission.RewardValue1},
            {mission.RewardId2, mission.RewardValue2},
            {mission.RewardId3, mission.RewardValue3}};
}

// Each upgrade takes one stone and the fixed gold charge: a count of 8 gives 8 stones and 40000
// gold.
ItemCounts PriceOfUpgrades(double count) {
    return {{GameVariables::UpgradeStoneItemId, count},
            {GameVariables::GoldItemId, count * GOLD_PER_EQUIPMENT_UPGRADE}};
}

ItemCounts PriceOfForging(int64_t itemId) {
    const ManufactureInfoData& recipe = TableManager::ManufactureInfoTable()[itemId];
    return {{recipe.MatId1, recipe.MatValue1}, {recipe.MatId2, recipe.MatValue2}};
}

ItemCounts PriceOfLearning(int64_t skillId) {
    for (const auto& [id, item] : TableManager::ItemInfoTable()) {
        if (item.LinkType == ItemLinkType::SKILL_BOOK && item.LinkId == skillId) {
            return {{id, 1}};
        }
    }
    // ADD_FAILURE lets the function go on to return a value, which a fatal assertion could not do
    // here. The empty price then passes the caller's comparison, so this failure is the only sign
    // of the missing book.
    ADD_FAILURE() << "Skill " << skillId << " has no book";
    return {};
}

/// A limited product might be sold out before the mission asks for it.
ItemCounts PriceOfBuying(int64_t itemId) {
    for (const auto& [id, product] : TableManager::StoreInfoTable()) {
        if (product.SellItemId == itemId && product.StoreType == StoreItemType::NORMAL &&
            product.LimitItemType == LimitItemType::NONE) {
            return {{product.PaidItemId, product.PaidItemCount}};
        }
    }
    ADD_FAILURE() << "Item " << itemId << " is not always on sale";
    return {};
}

// The meaning of MissionValue and MissionSubValue depends on the type: the first is a number of
// times, the second the id of an item or a skill. Some types ignore both and have a fixed price.
ItemCounts PriceOf(const Mission& mission) {
    const auto times = static_cast<double>(mission.MissionValue);
    switch (mission.MissionType) {
        case UPGRADE_STAT:
            return {{GameVariables::StatUpgradeCostId, times * MEAT_PER_STAT_UPGRADE}};
        case MANUFACTURE_ITEM:
            return PriceOfForging(mission.MissionSubValue);
        case UPGRADE_ITEM:
            return PriceOfUpgrades(times);
        // The price covers raising one item by SafeEquipmentUpgrade steps, whatever MissionValue
        // says.
        case EQUIP_ITEM_PLUS_4:
            return PriceOfUpgrades(GameVariables::SafeEquipmentUpgrade);
        // One upgrade for each of the eight slots.
        case UPGRADE_ITEM_ALL_PLUS_4:
            return PriceOfUpgrades(EQUIPMENT_SLOTS);
        case LEARN_SKILL:
            return PriceOfLearning(mission.MissionSubValue);
        case GACHA_SKILL:
            return {{GameVariables::SummonSkillCostTicket, times}};
        case GACHA_DOLL:
            return {{GameVariables::SummonDollCostTicket, times}};
        case GACHA_RUNE:
            return {{GameVariables::SummonRuneCostTicket, times}};
        case ENCHANT_RUNE:
            return {{GameVariables::GoldItemId, times * GOLD_PER_RUNE_UPGRADE}};
        case ACQUIRE_ABILITY:
            return {{GameVariables::DarkStoneId, times * DARK_STONES_PER_ABILITY_ROLL}};
        case ACQUIRE_MYSTERIC_POWER:
            return {{GameVariables::MystericPowderId, times * POWDER_PER_MYSTERIC_POWER}};
        case ADD_BOSS_DOLL:
            return {{GameVariables::BossHeartId2, 1}};
        case BUY_ITEM:
            return PriceOfBuying(mission.MissionSubValue);
        // A type without a case costs nothing, so the reward test has nothing to compare for it. A
        // new mission type that spends items needs its own case to be checked.
        default:
            return {};
    }
}

/// A grade of the skill summon: its chance, and how many different skills share it.
struct SummonedGrade {
    double chance = 0;
    int skills = 0;
};

/// The skill summon of a new player, who draws at the first summon level.
std::vector<SummonedGrade> FirstSkillSummon() {
    // Both loops fill the same entry of a grade. A grade found in only one of the tables keeps 0
    // for the other field, which ChanceOfDifferentSkills can handle.
    std::map<int, SummonedGrade> grades;
    double totalWeight = 0;
    for (const auto& [id, row] : TableManager::GachaLevelInfoTable()) {
        if (row.Type == GachaType::ATTAK_SKILL && row.Level == 0) {
            grades[row.GradeOrTier].chance += row.Chance;
            totalWeight += row.Chance;
        }
    }
    for (const auto& [id, skill] : TableManager::SkillInfoTable()) {
        using enum SkillType;
        if (skill.SkillType == ATTACK || skill.SkillType == RANDOM_ATTACK || skill.SkillType == DASH) {
            ++grades[skill.Grade].skills;
        }
    }

    std::vector<SummonedGrade> summon;
    for (auto& [grade, drawn] : grades) {
        // Turns weights into shares of 1: weights of 60 and 40 become 0.6 and 0.4.
        drawn.chance /= totalWeight;
        summon.push_back(drawn);
    }
    return summon;
}

/// The exact chance that so many draws give at least that many different skills. A state is the number of
/// different skills drawn so far in each grade: a draw adds one to a grade, or repeats a skill already drawn.
double ChanceOfDifferentSkills(const std::vector<SummonedGrade>& grades, int draws, int needed) {
    // Starts from the one certain state, in which no skill of any grade is drawn.
    std::map<std::vector<int>, double> states{{std::vector<int>(grades.size()), 1.0}};
    for (int draw = 0; draw < draws; ++draw) {
        std::map<std::vector<int>, double> next;
        for (const auto& [drawn, chance] : states) {
            double repeat = 1;
            for (size_t grade = 0; grade < grades.size(); ++grade) {
                const auto [gradeChance, skills] = grades[grade];
                // A grade with all its skills drawn, or with none to draw, adds nothing fresh.
                // This also keeps the division below from dividing by zero.
                if (drawn[grade] < skills) {
                    // The chance of the grade times the share of its skills still undrawn. With
                    // one grade of two skills, the first draw is fresh with chance 1 and the
                    // second with chance 0.5.
                    const double fresh = gradeChance * (skills - drawn[grade]) / skills;
                    std::vector<int> more = drawn;
                    ++more[grade];
                    // Different states can lead to the same one, so the chances are added up. For
                    // two skills, three draws reach both with 0.5 x 1 + 0.5 x 0.5 = 0.75.
                    next[more] += chance * fresh;
                    repeat -= fresh;
                }
            }
            // Whatever is not fresh repeats a skill and leaves the state as it was, so the chances
            // of all states still add up to 1.
            next[drawn] += chance * repeat;
        }
        states = std::move(next);
    }

    double reached = 0;
    for (const auto& [drawn, chance] : states) {
        if (std::accumulate(drawn.begin(), drawn.end(), 0) >= needed) {
            reached += chance;
        }
    }
    return reached;
}

TEST_F(ContentCheck, TheTrainingRunsWithoutAGapInTheSharedOrderToItsEnd) {
    LoadShippedTables();
    const std::vector<const Mission*> chain = Chain();

    std::vector<int> numbers;
    for (const Mission* mission : chain) {
        numbers.push_back(mission->MissionNo);
        // The number is already in the list, so its size is the expected one: missions count from
        // 1 without gaps.
        EXPECT_EQ(mission->MissionNo, std::ssize(numbers)) << "mission " << mission->Id;
        // Comparing two conditions checks both ways: the last mission must be COMPLETE, and no
        // earlier one may be.
        EXPECT_EQ(mission->MissionType == COMPLETE, mission == chain.back()) << "mission " << mission->Id;
    }

    EXPECT_EQ(SharedTables()->tutorialOrder->tutorialOrders, numbers);
    EXPECT_EQ(chain.back()->MissionNo, GameVariables::TutorialCompleteMissionID);
    EXPECT_EQ(chain.back()->Id, GameVariables::GoogleReviewTutorialId);
}

TEST_F(ContentCheck, TheMissionsThatTheGuideKnowsByIdAreOfTheTypesItExpects) {
    LoadShippedTables();
    const auto& missions = TableManager::TrainingMissionInfoTable();

    EXPECT_EQ(missions[1000].MissionType, KILL_MONSTER);
    EXPECT_THAT(missions[3000].MissionType, testing::AnyOf(USE_STAT_POINT, STAT_AGI_LEVEL));
    EXPECT_THAT(missions[11000].MissionType, testing::AnyOf(USE_STAT_POINT, STAT_AGI_LEVEL));
}

// Only the rewards of the mission just before count, not what was left over from earlier ones. An
// upgrade of a stat 5 times needs at least 30 of its cost item from that mission.
TEST_F(ContentCheck, EachTrainingRewardPaysForTheNextMission) {
    LoadShippedTables();

    ItemCounts lastRewards;
    for (const Mission* mission : Chain()) {
        for (const auto& [itemId, count] : PriceOf(*mission)) {
            // An item that was not rewarded is inserted with a count of 0. The first mission
            // starts from an empty map, so it must not cost anything.
            EXPECT_GE(lastRewards[itemId], count) << "mission " << mission->Id << ", item " << itemId;
        }
        lastRewards = RewardsOf(*mission);
    }
}

TEST_F(ContentCheck, TheTrainingReachesAFeatureBeforeItAsksForIt) {
    LoadShippedTables();
    const auto shared = SharedTables();
    const std::map<TrainingMissionType, ContentsOpenType> gates{
        {ACQUIRE_MYSTERIC_POWER, ContentsOpenType::MYSTERIC_POWER},
        {USER_PASSIVE, ContentsOpenType::DARK_POEWR},
    };

    int64_t reachedStageId = 0;
    for (const Mission* mission : Chain()) {
        // The stage is updated before the gate is tested. Stages are compared by id, which relies
        // on the adventure's ids rising in playing order.
        if (mission->MissionType == ARRIVE_STAGE) {
            reachedStageId = mission->MissionSubValue;
        }
        if (const auto gate = gates.find(mission->MissionType); gate != gates.end()) {
            const int openingId = static_cast<int>(gate->second);
            const auto* opening = shared->contentsOpenInfo.Find(&vantel::ContentsOpenInfo::id, openingId);
            ASSERT_TRUE(opening);
            EXPECT_GE(reachedStageId, opening->openStageId) << "mission " << mission->Id;
        }
    }
}

TEST_F(ContentCheck, TheSkillSummonsOfTheTrainingFillTheSkillBarForNearlyEveryone) {
    // Two skills in three draws: both, unless all three are the same.
    EXPECT_DOUBLE_EQ(ChanceOfDifferentSkills({{.chance = 1, .skills = 2}}, 3, 2), 0.75);

    LoadShippedTables();
    int draws = 0;
    int learned = 0;
    for (const Mission* mission : Chain()) {
        // Draws and books that come after this mission would be too late to fill the bar for it.
        if (mission->MissionType == EQUIP_SKILL_ALL) {
            break;
        }
        draws += mission->MissionType == GACHA_SKILL ? static_cast<int>(mission->MissionValue) : 0;
        learned += mission->MissionType == LEARN_SKILL ? 1 : 0;
    }

    // Every one of them is drawn before the first summon level.
    ASSERT_LT(draws, SummonRules::GetNeedExpForNextGachaLevel(0));
    // The index counts from 0, so adding 1 gives the number of open slots. Were it 3, with one
    // skill learned from a book, the draws would have to give 3 different skills.
    const int needed = GameVariables::InitOpenedSkillIndex + 1 - learned;
    EXPECT_GE(ChanceOfDifferentSkills(FirstSkillSummon(), draws, needed), LEAST_SHARE_OF_PLAYERS)
        << draws << " draws for " << needed << " different skills";
}

}  // namespace
}  // namespace ember
