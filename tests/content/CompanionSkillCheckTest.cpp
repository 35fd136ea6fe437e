/*
 * Checks that the wing and ego upgrade rows, and the skill rows they point to, carry enough
 * numbers for their skills. Two maps give the least count for each skill type, one for numbers
 * kept on the level and one for numbers kept on the skill's row. A shared template walks a level
 * table, finds each skill by position and compares the counts. That lookup is sound only while a
 * row's id equals its position, which the last test holds for the whole skill table.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "tables/shared/CompanionRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/WingRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

// A companion's skill reads its numbers by position in the fight, so a short row would stop the fight.

namespace ember {
namespace {

using ContentCheck = EngineTest;
using vantel::SoulSkillType;

// How many numbers of the companion's level each skill reads.
const std::map<SoulSkillType, size_t> LEVEL_PARAMS = {
    {SoulSkillType::DevilsBlessing, 6},  {SoulSkillType::LightningStrike, 6},
    {SoulSkillType::GreedyChain, 5},     {SoulSkillType::BoneFlappingWings, 3},
    {SoulSkillType::DragonBlessing, 4},  {SoulSkillType::ImmortalWingSkill, 1},
    {SoulSkillType::DarkEmbrace, 7},     {SoulSkillType::IronWallDefense, 4},
    {SoulSkillType::IceSnakeBreath, 3},  {SoulSkillType::ShadowAfterimage, 9},
    {SoulSkillType::EternalRest, 3},     {SoulSkillType::RuinousSuddenAttack, 10},
    {SoulSkillType::SilentJudge, 4},     {SoulSkillType::EndlessWinter, 6},
    {SoulSkillType::IcePetals, 4},       {SoulSkillType::GreedyIronMace, 7},
    {SoulSkillType::FunnyDemonFire, 4},  {SoulSkillType::BlindingShuriken, 6},
    {SoulSkillType::DarknessRequiem, 4}, {SoulSkillType::PhantomRush, 5},
    {SoulSkillType::PainLiberation, 6},  {SoulSkillType::GreatTreeBrand, 7},
    {SoulSkillType::SoulPunishment, 6},  {SoulSkillType::LycanSkill, 7},
};
// How many numbers of the skill's own row the skills that ignore the level read.
const std::map<SoulSkillType, size_t> ROW_PARAMS = {
    {SoulSkillType::RealEncroachingAbyss, 7},
    {SoulSkillType::BloodTime, 3},
    {SoulSkillType::BrilliantDarkness, 2},
    {SoulSkillType::ExcessiveBleeding, 4},
};

// A template because wing and ego levels are different row types; it needs only their id,
// soulSkillId and skillParams.
template <class Level>
void ExpectEveryLevelHoldsItsSkillsNumbers(const std::string& table, const vantel::Table<Level>& levels,
                                           const vantel::Table<vantel::SoulSkillData>& skills) {
    for (const Level& level : levels) {
        // A negative id means that the level has no skill. It must be passed over before the cast
        // below, which would turn it into a huge position.
        if (level.soulSkillId < 0) {
            continue;
        }
        const auto at = static_cast<size_t>(level.soulSkillId);
        // Guards the indexing that follows. A failure leaves this helper only, so the other table
        // is still checked.
        ASSERT_LT(at, skills.size()) << Format("{0} {1}: there is no skill {2}", table, level.id, at);
        const vantel::SoulSkillData& skill = skills[level.soulSkillId];
        EXPECT_EQ(skill.id, level.soulSkillId) << "the skill rows are read by position";
        // The count is a minimum: IronWallDefense needs 4, so 3 numbers fail and 5 pass. A type
        // found in neither map gets no count check, so a new skill needs an entry to be covered.
        if (const auto needed = LEVEL_PARAMS.find(skill.soulSkillType); needed != LEVEL_PARAMS.end()) {
            EXPECT_GE(level.skillParams.size(), needed->second)
                << Format("{0} {1}: {2} reads more numbers", table, level.id, EnumName(skill.soulSkillType));
        }
        // Here the numbers belong to the skill's row, so the same row is checked again for each
        // level that names it.
        if (const auto needed = ROW_PARAMS.find(skill.soulSkillType); needed != ROW_PARAMS.end()) {
            EXPECT_GE(skill.skillParams.size(), needed->second)
                << Format("skill {0}: {1} reads more numbers", skill.id, EnumName(skill.soulSkillType));
        }
    }
}

TEST_F(ContentCheck, EveryWingAndEgoLevelHoldsTheNumbersThatItsSkillReads) {
    const auto shared = SharedTables();
    ExpectEveryLevelHoldsItsSkillsNumbers("wingUpgradeData", shared->wingUpgradeData, shared->soulSkillData);
    ExpectEveryLevelHoldsItsSkillsNumbers("egoUpgradeData", shared->egoUpgradeData, shared->soulSkillData);
}

TEST_F(ContentCheck, EverySkillRowStandsAtItsId) {
    // Souls, wings, egos, carriages and beast demons all name their skill by its position.
    const auto shared = SharedTables();
    // Covers the rows that no wing or ego names as well. If the row with id 5 were taken out, id 6
    // would stand at position 5, and that row and each one after it would be reported.
    for (size_t at = 0; at < shared->soulSkillData.size(); ++at) {
        EXPECT_EQ(shared->soulSkillData[at].id, static_cast<int>(at))
            << "the skill rows are read by position";
    }
}

}  // namespace
}  // namespace ember
