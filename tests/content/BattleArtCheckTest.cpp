/*
 * Holds the shipped animation controllers and effect templates to the names that the fight and its
 * tables use. The small helpers look up a controller by name and check its fixed states; the tests
 * then take the attack clips from the skill and monster rows, so a new row is checked without a
 * change here. Tables must be loaded before any row is read. The effect test needs them only for
 * the dragons, since its first list is fixed.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/Templates.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

// The fight's blows come from its clips: an attack that sends no event deals nothing, and one that never
// ends stops the fighter for good. These hold the art to what the fight plays.

namespace ember {
namespace {

using ContentCheck = EngineTest;

constexpr std::string_view DEMON_CONTROLLER = "demon";
// This is compared with the events a clip sends, not with the state of the same spelling in
// PLAYER_STATES.
constexpr std::string_view PLAYER_HIT = "attack_1";
// Speed parameter names, compared with the one each state carries: the attacks must follow the
// first and the demon's move state the second.
constexpr std::string_view ATTACK_SPEED = "AttackSpeed";
constexpr std::string_view MOVE_SPEED = "MoveSpeed";

// Being absent from LOOPING_STATES has a meaning too: of these seven only idle and move may loop,
// and the other five must not.
constexpr std::string_view PLAYER_STATES[] = {"idle",     "move",          "attack_1", "attack_2",
                                              "attack_3", "player_hurt_1", "die"};
// The ground attacks are not listed, because each monster's own skill rows name them and the
// monster test looks them up there.
constexpr std::string_view MONSTER_STATES[] = {"idle",
                                               "hurt",
                                               "die",
                                               "lift",
                                               "landing",
                                               "fly_idle",
                                               "fly_attack",
                                               "fly_hurt",
                                               "fly_die",
                                               "transform",
                                               "groggy",
                                               "groggy_start",
                                               "groggy_end",
                                               "special_appear_start",
                                               "special_appear_end"};
/// The states that the fight leaves only by a change of its own; the others must end.
constexpr std::string_view LOOPING_STATES[] = {"idle", "move", "fly_idle", "groggy"};
/// What a monster's attack clip may send: a hit, or the breath of a monster whose routine makes the hit.
constexpr std::string_view MONSTER_BLOWS[] = {"attack_1", "attack_2", "spit_1", "spit_2"};

/// The effects that the fight shows by name, besides those of the skill rows.
constexpr std::string_view FIGHT_EFFECTS[] = {"fx_hit_white_3",
                                              "fx_hit_line_1",
                                              "fx_hit_line_2",
                                              "fx_hit_line_punch_2",
                                              "fx_black",
                                              "fx_black2",
                                              "fx_player_die_tomb",
                                              "fx_treatment",
                                              "fx_buff",
                                              "fx_hottime_effect",
                                              "fx_smoke_vfx_6",
                                              "fx_smoke_vfx_8",
                                              "rage",
                                              "vertigo"};

/// The dragons' breath is named after their colour.
constexpr std::pair<std::string_view, std::string_view> DRAGON_COLOURS[] = {
    {"monster_70", "retro"},  {"monster_71", "blue"},  {"monster_72", "smoke"},  {"monster_73", "red"},
    {"monster_74", "origin"}, {"monster_75", "green"}, {"monster_76", "golden"}, {"monster_77", "yellow"}};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// One matching event is enough, so a clip that sends only spit_1 passes against MONSTER_BLOWS.
bool SendsAny(const AnimatorState& state, std::span<const std::string_view> events) {
    return std::ranges::any_of(events, [&](std::string_view event) { return state.HasEvent(event); });
}

/// Every named state is there, and loops exactly when the fight waits for it to end.
void ExpectStates(const AnimatorController& controller, std::span<const std::string_view> names) {
    // A missing state ends this helper at once, so the names after it go unchecked until it is
    // there.
    for (const std::string_view name : names) {
        const AnimatorState* state = controller.FindState(name);
        ASSERT_TRUE(state) << controller.name << " has no state " << name;
        // The comparison works both ways: an idle that stops fails, and so does a die that loops.
        EXPECT_EQ(state->loop, Contains(LOOPING_STATES, name)) << controller.name << ": " << name;
        // A state with a follow-up of its own would move on without the fight, so none may be set.
        EXPECT_TRUE(state->next.empty()) << controller.name << ": the fight itself leaves " << name;
    }
}

// A missing controller is recorded as a failure, and the caller gets an empty one in its place.
const AnimatorController& ControllerOf(std::string_view name) {
    const AnimatorController* controller = AnimationLibrary::Shared().FindController(name);
    EXPECT_TRUE(controller) << "There is no controller " << name;
    // Static because the function returns a reference, which has to outlive the call.
    static const AnimatorController NONE;
    return controller ? *controller : NONE;
}

TEST_F(ContentCheck, TheDemonStrikesInEveryAttackAtItsOwnSpeed) {
    LoadShippedTables();
    const AnimatorController& demon = ControllerOf(DEMON_CONTROLLER);
    ExpectStates(demon, PLAYER_STATES);

    EXPECT_EQ(demon.FindState("move")->speedParameter, MOVE_SPEED);
    for (const auto& [id, skill] : TableManager::SkillInfoTable()) {
        // Skips the ids from the first monster attack upwards, which the demon does not play, and
        // the rows that name no clip.
        if (id >= GameVariables::MonsterNormalAttackId1 || skill.AniName.empty()) {
            continue;
        }
        const AnimatorState* attack = demon.FindState(skill.AniName);
        // Stops the test here, since the checks below read through the pointer.
        ASSERT_TRUE(attack) << "Skill " << id << " plays " << skill.AniName << ", which the demon lacks";
        EXPECT_TRUE(attack->HasEvent(PLAYER_HIT)) << skill.AniName << " deals no blow";
        EXPECT_EQ(attack->speedParameter, ATTACK_SPEED) << skill.AniName;
    }
}

TEST_F(ContentCheck, EveryMonsterWearsItsArtAndStrikesWithEachOfItsSkills) {
    LoadShippedTables();
    const auto& skills = TableManager::SkillInfoTable();
    for (const auto& [id, monster] : TableManager::MonsterInfoTable()) {
        // Adds the monster's resource name to every failure inside this round, including those
        // raised in the helpers.
        SCOPED_TRACE(monster.ResName);
        const AnimatorController& controller = ControllerOf(monster.ResName);
        ExpectStates(controller, MONSTER_STATES);

        for (const int64_t skillId : monster.skillIds) {
            const AnimatorState* attack = controller.FindState(skills[skillId].AniName);
            ASSERT_TRUE(attack) << "Skill " << skillId << " plays " << skills[skillId].AniName;
            EXPECT_TRUE(SendsAny(*attack, MONSTER_BLOWS)) << attack->name << " deals no blow";
            EXPECT_EQ(attack->speedParameter, ATTACK_SPEED) << attack->name;
            // Attack clips come from the rows and so miss the loop check in ExpectStates; it is
            // made here instead.
            EXPECT_FALSE(attack->loop) << attack->name;
        }
        // The state and the event it must send share one name. ExpectStates has only shown that
        // the state exists.
        EXPECT_TRUE(controller.FindState("transform")->HasEvent("transform"));
    }
}

TEST_F(ContentCheck, EveryEffectOfTheFightExists) {
    for (const std::string_view name : FIGHT_EFFECTS) {
        EXPECT_TRUE(Templates::Exists(name)) << "There is no effect " << name;
    }

    LoadShippedTables();
    for (const auto& [resName, colour] : DRAGON_COLOURS) {
        // A dragon counts as shown when some monster row uses its resource name.
        const bool isShown = std::ranges::any_of(TableManager::MonsterInfoTable(), [&](const auto& entry) {
            return entry.second.ResName == resName;
        });
        for (const std::string_view breath : {"fx_dragon_fire_breath_1_", "fx_dragon_fire_breath_2_"}) {
            // Each dragon has two breaths: monster_71 with blue gives fx_dragon_fire_breath_1_blue
            // and fx_dragon_fire_breath_2_blue.
            const std::string name = std::string(breath) + std::string(colour);
            // A dragon that no row uses passes without its effects; once a row names it, both must
            // exist.
            EXPECT_TRUE(!isShown || Templates::Exists(name)) << resName << " breathes " << name;
        }
    }
}

}  // namespace
}  // namespace ember
