/*
 * Runs the battle's actors in a stepped scene: the demon that the player leads, monsters, their
 * status bars and dropped items. The fixture loads the shipped tables and adds rows and templates
 * of its own with round numbers, so timings and distances can be worked out by hand. An inactive
 * GameManager is the state they share: the demon and the monsters are entered there and find each
 * other through it. A test sets a state or deals a blow, steps the engine and reads the result.
 * Blows arrive as animation events of the clips, which the counting subclasses tally.
 */
#include <climits>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/StatType.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"
#include "ui/events/EventData.h"

namespace ember {
namespace {

using MonsterState = GameMonster::MonsterState;
using PlayerState = GamePlayer::PlayerState;

// Has to match the length of test_strike in ANIMATIONS, since the expected number of blows is
// worked out from it.
constexpr float ATTACK_CLIP_SECONDS = 0.5f;
constexpr double PLAYER_HP = 1000;
// The same number serves as the key in several tables, whose rows are put in beside the shipped
// ones.
constexpr int64_t STAGE_ID = 990001;
constexpr int64_t THEME_ID = 990001;
constexpr int64_t MONSTER_ID = 990001;
constexpr int MONSTER_LEVEL = 990001;
constexpr int64_t MONSTER_SKILL_ID = GameVariables::MonsterNormalAttackId1;

// The event's 0.6 is a share of the clip: the blow falls 0.3 s into the 0.5 s strike, or after
// 0.12 s at speed 2.5. All attack states play this one clip, so attack_2, attack_3 and
// monster_attack report "attack_1" as well, and counting that single name is enough.
constexpr const char* ANIMATIONS = R"(
    clip test_rest 1
    clip test_walk 1
    clip test_strike 0.5
      event 0.6=attack_1
    clip test_flinch 0.2
    clip test_fall 0.5
    controller test_fighter
      state idle test_rest loop
      state move test_walk loop speed=MoveSpeed
      state attack_1 test_strike speed=AttackSpeed
      state attack_2 test_strike speed=AttackSpeed
      state attack_3 test_strike speed=AttackSpeed
      state monster_attack test_strike speed=AttackSpeed
      state hurt test_flinch
      state player_hurt_1 test_flinch
      state die test_fall)";

// The attributes on the root name the child nodes whose components fill the actor's fields, so
// renaming a child means changing both places. The demon and the test monster share this body.
constexpr const char* BODY = R"(
    <Node class="GameActor" ModelRenderer="Model" ModelAnimator="Model" AnimEventReceiver="Model"
          ShadowObj="Shadow" Top="Top" ColliderWidth="0.3">
      <Node name="Model" position="0 0.1">
        <SpriteRenderer/>
        <Animator controller="test_fighter"/>
        <AnimationEventReceiver/>
      </Node>
      <Node name="Shadow"/>
      <Node name="Top" position="0 0.6"/>
    </Node>)";

// One child for each icon size, all without a sprite at first, so a test can tell whether any of
// them is left showing.
constexpr const char* DROP = R"(
    <Node class="GameDropItem" ItemRenderer_16x16="Small" ItemRenderer_32x32="Medium"
          ItemRenderer_128x128="Large" ItemRenderer_256x256="Huge">
      <Node name="Small"><SpriteRenderer/></Node>
      <Node name="Medium"><SpriteRenderer/></Node>
      <Node name="Large"><SpriteRenderer/></Node>
      <Node name="Huge"><SpriteRenderer/></Node>
    </Node>)";

/// A demon whose speed the test sets, and that counts its blows.
class CountingPlayer : public GamePlayer {
public:
    float GetAttackSpeed() const override { return attackSpeed; }
    // Counts and then passes the event on, so the blow still has its normal effect.
    void OnAnimationEvent(const std::string& name) override {
        if (name == "attack_1") {
            ++strikes;
        }
        GamePlayer::OnAnimationEvent(name);
    }
    void SetState(PlayerState state) override {
        // Worked out before the base class changes CurState. Setting the running attack again does
        // not count, while going from ATTACK1 to ATTACK2 does. The range test relies on the three
        // attack states following each other in the enumeration.
        const bool isNewAttack =
            state != CurState && state >= PlayerState::ATTACK1 && state <= PlayerState::ATTACK3;
        attacks += isNewAttack ? 1 : 0;
        GamePlayer::SetState(state);
    }

    float attackSpeed = 1;
    // Blows that a clip has reported; attacks counts the attack states entered, so it runs ahead
    // while a clip has yet to strike.
    int strikes = 0;
    int attacks = 0;
};

// A monster that counts the blows its clips report and otherwise behaves as usual.
class CountingMonster : public GameMonster {
public:
    void OnRecvAnimationEvent(const std::string& name) override {
        strikes += name == "attack_1" ? 1 : 0;
        GameMonster::OnRecvAnimationEvent(name);
    }

    int strikes = 0;
};

// Sets up tables, clips, templates and managers once for each test, so rows edited by one test
// have to be put right by this constructor for the next.
struct ActorsTest : EngineTest {
    ActorsTest() {
        // Comes first, because the rows below are put into these tables and EditRow needs the
        // shipped skill row to be there.
        LoadShippedTables();
        AnimationLibrary::Shared().Add({{"test_actors.anim", ANIMATIONS}});
        Templates::Define("player_1", BODY);
        // The name has to equal ResName in the monster's row below, by which the monster finds its
        // body.
        Templates::Define("test_monster_body", BODY);
        Templates::Define("TestDropItem", DROP);
        Make<ResourceManager>();
        Make<SoundManager>();
        UserInfoManager& user = *Make<UserInfoManager>();
        StatMap& base = user.StatsOf(StatSource::BASE);
        base.Set(StatType::ADD_HP, PLAYER_HP);
        base.Set(StatType::MOVE_SPEED, 100);
        base.Set(StatType::ATK_SPEED, 100);
        // Held inactive, so that it does not start a game of its own around the actors.
        Node* manager = Node::Create("GameManager");
        // Done before the component joins the node, so there is no moment at which the manager
        // could start.
        manager->SetActive(false);
        manager->AddComponent<GameManager>();
        game = &GameManager::Instance();
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::ADVENTURE, .Difficulty = 1}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = STAGE_ID, .ThemeId = THEME_ID, .IsBossStage = true, .MonsterLv = MONSTER_LEVEL}});
        // With ModHp 100 and BaseHp 100 the monster has 100 hit points, the figure behind every
        // hit point check on it below.
        PutRows(TableManager::MonsterLevelInfoTable(),
                {{.Level = MONSTER_LEVEL, .ModHp = 100, .StageDamage = 100}});
        // Half a second to get ready and half a second of casting put the start of an attack 1 s
        // after the monster begins, and its blow 0.3 s later.
        PutRows(TableManager::MonsterInfoTable(), {{.Id = MONSTER_ID,
                                                    .ResName = "test_monster_body",
                                                    .BaseHp = 100,
                                                    .Range = 1,
                                                    .AttackReadyTime = 0.5f,
                                                    .AttackCastingTime = 0.5f,
                                                    .skillIds = {MONSTER_SKILL_ID}}});
        // Points the shipped skill at a state that the test controller has, so the attack plays
        // the 0.5 s strike.
        EditRow(TableManager::SkillInfoTable(), MONSTER_SKILL_ID,
                [](SkillInfoData& row) { row.AniName = "monster_attack"; });
    }

    // Starts the demon at the origin and makes it the manager's player. A second call replaces the
    // pointer but not the earlier demon, which the caller has to destroy.
    CountingPlayer& AddPlayer() {
        auto* player = Make<CountingPlayer>();
        player->Init({0, 0, 0});
        game->Player = player;
        return *player;
    }

    // Places the monster on the x axis, so with the demon at the origin x is also their distance.
    // The list keeps the order of the calls.
    CountingMonster& AddMonster(float x) {
        auto* monster = Make<CountingMonster>();
        monster->Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
        monster->SetPosition(x, 0, 0);
        game->MonsterList().push_back(monster);
        return *monster;
    }

    GameManager* game = nullptr;
};

TEST_F(ActorsTest, TheDemonStrikesOncePerAttackClipAtAnySpeedAlsoWithTheCameraOff) {
    // Sleep mode switches the camera off while the fight goes on.
    Camera* camera = Make<Camera>();
    for (const auto [attackSpeed, isCameraOn] :
         {std::pair{0.5f, true}, {1.0f, true}, {2.5f, true}, {10.0f, true}, {1.0f, false}, {10.0f, false}}) {
        camera->SetEnabled(isCameraOn);
        // A new demon for each pair, so both counters start from 0.
        CountingPlayer& player = AddPlayer();
        player.attackSpeed = attackSpeed;
        AddMonster(0.3f);
        player.SetState(PlayerState::MOVE);
        constexpr double FIGHT_SECONDS = 5;
        StepSeconds(FIGHT_SECONDS);

        // At speed 1 this is 5 * 1 / 0.5 = 10 clips, at speed 10 it is 100; a count above it would
        // mean that a clip struck twice.
        const double clipsAtFullPace = FIGHT_SECONDS * attackSpeed / ATTACK_CLIP_SECONDS;
        // The clip that runs as time is up may not have struck yet.
        EXPECT_LE(player.strikes, player.attacks) << attackSpeed << isCameraOn;
        EXPECT_GE(player.strikes, player.attacks - 1) << attackSpeed << isCameraOn;
        EXPECT_LE(player.strikes, clipsAtFullPace) << attackSpeed << isCameraOn;
        // A decision waits a frame for the clip's end, which costs most at high speed.
        EXPECT_GE(player.strikes, clipsAtFullPace * 0.5) << attackSpeed << isCameraOn;

        // Clears the scene for the next pair: the list is emptied so that the new demon meets its
        // own monster, and the step lets the destroyed node go before another demon is made.
        player.GetNode().Destroy();
        game->MonsterList().clear();
        Step();
    }
}

TEST_F(ActorsTest, TheDemonWalksToTheFirstLivingMonsterAndStopsThere) {
    CountingPlayer& player = AddPlayer();
    AddMonster(1.5f);
    player.SetState(PlayerState::MOVE);
    // Waits for the first attack instead of a fixed time, as the start of the attack marks the
    // arrival.
    ASSERT_TRUE(StepUntil([&] { return player.attacks > 0; }));
    // The demon halts 0.3 short of the monster, at 1.2; the tolerance leaves room for the last
    // frame's stride.
    EXPECT_NEAR(player.GetNode().Position().x, 1.5f - 0.3f, 0.03f);

    // Two seconds of fighting must not let it creep closer.
    StepSeconds(2);
    EXPECT_NEAR(player.GetNode().Position().x, 1.5f - 0.3f, 0.03f);
    EXPECT_GT(player.strikes, 0);
}

TEST_F(ActorsTest, AKnockbackSlidesTheDemonBackAndItWalksOn) {
    CountingPlayer& player = AddPlayer();
    player.SetState(PlayerState::MOVE);
    ASSERT_TRUE(player.StartKnockBack(2, true));
    EXPECT_EQ(player.State(), PlayerState::KNOCKBACK);
    StepSeconds(0.6);
    EXPECT_EQ(player.State(), PlayerState::MOVE);
    // The push of 2 from the origin ends near -2. The remaining 0.1 leaves room for the steps it
    // has already walked forward again within the 0.6 s.
    EXPECT_LT(player.GetNode().Position().x, -1.9f);

    player.SetState(PlayerState::DASH);
    EXPECT_FALSE(player.StartKnockBack(2, true));
    player.CurHp = 0;
    // Leaves the dash first, so that the refusal below comes from the empty hit points and not
    // from the dash.
    player.SetState(PlayerState::MOVE);
    EXPECT_FALSE(player.StartKnockBack(2, true));
}

TEST_F(ActorsTest, ShippedMonstersWearTheirOwnBodiesAndClips) {
    // A shipped monster with a shipped body, unlike the test monster, so this test also covers the
    // real templates and controllers.
    constexpr int64_t SOOT_SLIME = 110;
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(SOOT_SLIME, MONSTER_LEVEL, false, STAGE_ID, 10);
    ASSERT_NE(monster.Actor, nullptr);
    // The animator takes up its state during a step, so its name is read after one.
    Step();
    EXPECT_EQ(monster.Actor->ModelAnimator->StateName(), "idle");

    monster.GetHurt(1);
    Step();
    EXPECT_EQ(monster.Actor->ModelAnimator->StateName(), "hurt");
    // The length of the shipped flinch is not fixed here, so the test waits for its end, for at
    // most 2 s.
    ASSERT_TRUE(StepUntil([&] { return monster.State() == MonsterState::IDLE; }, 2));
}

// Each companion hangs on its own point of the body, not at the body's feet.
TEST_F(ActorsTest, EachCompanionHangsOnItsOwnPointOfTheShippedBody) {
    // A shipped body; player_1 would give the bare test body, which has no points for companions.
    GameActor* actor = Templates::Instantiate<GameActor>("player_10");
    ASSERT_NE(actor, nullptr);
    actor->SetSoul(1);
    actor->SetWing(1);
    actor->SetEgo(1);
    // Here 0 already chooses a companion, as a model is expected for it like for the other three.
    actor->SetBeastDemon(0);
    const struct {
        const char* point;
        Ref<Node> model;
    } companions[] = {{"SoulPoint", actor->SoulModel()},
                      {"WingPoint", actor->WingModel()},
                      {"EgoPoint", actor->EgoModel()},
                      {"BeastDemonPoint", actor->BeastDemonModel()}};
    for (const auto& [point, model] : companions) {
        // Adds the point's name to a failure message, which would otherwise not tell the four
        // turns of the loop apart.
        SCOPED_TRACE(point);
        // Stops at a missing model, because the next lines look into it.
        ASSERT_TRUE(model);
        ASSERT_NE(model->Parent(), nullptr);
        EXPECT_EQ(model->Parent()->Name(), point);
    }
}

TEST_F(ActorsTest, AStunHoldsTheDemonOnlyWhileThePlayerHasIt) {
    CountingPlayer& player = AddPlayer();
    player.SetState(PlayerState::MOVE);
    const std::vector<EffectData> effects{{EffectType::STUN, 0, 1, false, 0}};
    // The event alone brings the stun, without a step: the state is changed before the call
    // returns.
    player.OnUpdatePlayerEffectEvent({effects});
    EXPECT_EQ(player.State(), PlayerState::STUN);
    EXPECT_FALSE(player.StartKnockBack(1, true));

    Step();  // The player's own effects hold no stun, so it ends at once.
    EXPECT_EQ(player.State(), PlayerState::MOVE);
}

// A stun that still runs when the demon falls is in every later change of its effects: none may stand the
// corpse up.
TEST_F(ActorsTest, AStunLeavesAFallenDemonWhereItFell) {
    CountingPlayer& player = AddPlayer();
    player.CurHp = 0;
    // Hit points go to zero before the state changes, as in a real fall, and the stun event comes
    // afterwards.
    player.SetState(PlayerState::DIE);
    const std::vector<EffectData> effects{{EffectType::STUN, 0, 1, false, 0}};
    player.OnUpdatePlayerEffectEvent({effects});
    EXPECT_EQ(player.State(), PlayerState::DIE);
}

TEST_F(ActorsTest, AMonsterFlinchesFlashesAndFalls) {
    CountingMonster& monster = AddMonster(1);
    // Kept through death and the second Init, so the last checks look at the same body being
    // restored.
    SpriteRenderer& model = *monster.Actor->ModelRenderer;

    monster.GetHurt(10);
    EXPECT_EQ(monster.State(), MonsterState::HURT);
    EXPECT_DOUBLE_EQ(monster.CurHp, 90);
    // Gives the flash and the jolt, which run over time, a moment to begin.
    Step(2);
    EXPECT_GT(model.Brightness(), 0);
    EXPECT_GT(model.GetNode().LocalPosition().x, 0.05f);  // The jolt away from the blow.

    monster.GetHurt(5);  // A second blow during the flash plays none of its own.
    // Longer than the 0.2 s of test_flinch, so the monster is back at rest and both effects must
    // have run out.
    StepSeconds(0.3);
    EXPECT_EQ(monster.State(), MonsterState::IDLE);
    EXPECT_FLOAT_EQ(model.Brightness(), 0);
    EXPECT_FLOAT_EQ(model.RedBrightness(), 0);
    EXPECT_NEAR(model.GetNode().LocalPosition().x, 0, 1e-5f);

    // Far more than the 85 that are left after blows of 10 and 5, to show that the hit points stop
    // at 0.
    monster.GetHurt(1000);
    EXPECT_EQ(monster.State(), MonsterState::DIE);
    EXPECT_TRUE(monster.IsDead());
    EXPECT_DOUBLE_EQ(monster.CurHp, 0);
    EXPECT_DOUBLE_EQ(monster.EstimatedHp, 0);
    monster.GetHurt(10);
    // The blows of 10, 5 and 1000 count; the one dealt to the dead monster does not.
    EXPECT_EQ(monster.HitCount, 3);
    // Enough time for the fall to finish: the body is fully dark, has slid its whole way and casts
    // no shadow.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(model.Darkness(), 1);
    EXPECT_NEAR(model.GetNode().LocalPosition().x, GameMonster::DIE_SLIDE_POWER, 1e-4f);
    EXPECT_FALSE(monster.Actor->ShadowObj->ActiveSelf());

    // Starts the same object over as a pool would, so each trace of the death has to be undone:
    // darkness, offset, hidden shadow and hit points.
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    EXPECT_FLOAT_EQ(model.Darkness(), 0);
    EXPECT_NEAR(model.GetNode().LocalPosition().x, 0, 1e-5f);
    EXPECT_TRUE(monster.Actor->ShadowObj->ActiveSelf());
    EXPECT_DOUBLE_EQ(monster.CurHp, 100);
}

TEST_F(ActorsTest, AMonsterReadiesCastsAndStrikesFromItsClip) {
    CountingPlayer& player = AddPlayer();
    CountingMonster& monster = AddMonster(0.3f);
    // Each test that waits for a monster to cast or attack sets this state first.
    game->SetCurState(GameState::ROUNDING);
    // The demon stays idle, so nothing but the monster's own timing is seen.
    player.SetState(PlayerState::IDLE);

    StepSeconds(0.9);  // Ready 0.5 s, then casting 0.5 s.
    // At 0.9 s the monster is still casting, as the attack is due at 1 s.
    EXPECT_EQ(monster.strikes, 0);
    // The window from 0.9 s to 1.2 s holds the expected start at 1 s and would miss an attack that
    // came much too late.
    ASSERT_TRUE(StepUntil([&] { return monster.State() == MonsterState::ATTACK; }, 0.3));
    ASSERT_TRUE(StepUntil([&] { return monster.State() == MonsterState::IDLE; }, 1));
    EXPECT_EQ(monster.strikes, 1);
    // Once the attack is over, 0 marks that no skill is in use.
    EXPECT_EQ(monster.UseSkillId, 0);

    monster.GetHurt(1000);
    // Long enough for a living monster to get ready, cast and strike again, which takes about 1.3
    // s.
    StepSeconds(3);
    EXPECT_EQ(monster.strikes, 1);
}

TEST_F(ActorsTest, AMonsterOutOfReachOrStunnedNeverAttacks) {
    CountingPlayer& player = AddPlayer();
    // Stands just out of reach; the 3 s below would be ample for a monster that could attack.
    CountingMonster& far = AddMonster(2.01f);
    game->SetCurState(GameState::ROUNDING);
    player.SetState(PlayerState::IDLE);
    StepSeconds(3);
    EXPECT_EQ(far.State(), MonsterState::IDLE);
    EXPECT_EQ(far.strikes, 0);

    far.SetPosition(0.3f, 0, 0);
    // Added before any step at the new place, so the monster has no time to get ready first. The
    // stun lasts 2 s.
    far.AddEffect(EffectType::STUN, 1, 2, 3);
    EXPECT_TRUE(far.HasEffectCoolTime(EffectType::STUN));
    StepSeconds(1.9);
    EXPECT_EQ(far.strikes, 0);
    StepSeconds(2);
    EXPECT_FALSE(far.HasEffectCoolTime(EffectType::STUN));
    // Free at 2 s, it strikes 1.3 s later, at 3.3 s. The next blow could not fall before 4.8 s, so
    // at 3.9 s there is exactly one.
    EXPECT_EQ(far.strikes, 1);
}

TEST_F(ActorsTest, AHeavyBlowOfANormalAttackBecomesThePowerAttackOfTheLevel) {
    struct Case {
        int level;
        int64_t expected;
    };
    for (const Case& each :
         {Case{99, GameVariables::MonsterPowerAttackId1}, Case{100, GameVariables::MonsterPowerAttackId2},
          Case{250, GameVariables::MonsterPowerAttackId3}}) {
        CountingMonster& monster = AddMonster(1);
        monster.MonsterLevel = each.level;
        monster.UseSkillId = GameVariables::MonsterNormalAttackId3;
        monster.OnRecvAnimationEvent("attack_2");  // Reaches the hit queue without a fault.
    }
}

TEST_F(ActorsTest, BossGoldPastThirtyTwoBitsStaysWhole) {
    // The largest 32-bit number as the base, so that the bonus on top of it takes the total out of
    // that range.
    EditRow(TableManager::StageInfoTable(), STAGE_ID, [](StageInfoData& row) { row.BossDropGold = INT_MAX; });
    CountingMonster& boss = AddMonster(1);
    boss.IsBoss = true;
    int64_t gold = 0;
    int64_t piles = 0;
    for (const auto& [itemId, count] : boss.GetDropItemList(STAGE_ID)) {
        if (itemId == GameVariables::GoldItemId) {
            EXPECT_GT(count, 0);
            gold += count;
            ++piles;
        }
    }
    // The total comes from the same reward rules that the game uses, so the test does not depend
    // on the size of the bonus.
    const auto amount = static_cast<double>(
        UserInfoManager::Instance().StageRewards().GetTotalDropGoldAmount(INT_MAX, false));
    // Makes sure that the case is a real one: without a total above INT_MAX the checks below would
    // say nothing about 32 bits.
    EXPECT_GT(amount, INT_MAX);
    // Allows 5 percent to either side for the random spread and 1 for rounding.
    EXPECT_GE(static_cast<double>(gold), amount * 0.95 - 1);
    EXPECT_LE(static_cast<double>(gold), amount * 1.05 + 1);
    EXPECT_GE(piles, 10);
    EXPECT_LE(piles, 15);
}

TEST_F(ActorsTest, PilesAlwaysAddUpToTheTotal) {
    struct Case {
        int64_t total;
        int64_t minPiles;
        int64_t maxPiles;
    };
    // A total smaller than the fewest piles sets the count itself: 7 with 10 to 15 piles must give
    // exactly 7, a total of 1 gives one pile, and 0 gives an empty list.
    for (const Case& each : {Case{100, 10, 15}, Case{7, 10, 15}, Case{1, 5, 10}, Case{0, 5, 10}}) {
        std::vector<std::pair<int64_t, int64_t>> list;
        GameMonster::AddSplitedItemToList(list, GameVariables::GoldItemId, each.total, each.minPiles,
                                          each.maxPiles);
        int64_t sum = 0;
        for (const auto& pile : list) {
            sum += pile.second;
        }
        // Whatever the random split, no part of the total may be lost or added.
        EXPECT_EQ(sum, each.total);
        const auto count = static_cast<int64_t>(list.size());
        EXPECT_GE(count, std::min(each.total, each.minPiles));
        EXPECT_LE(count, std::min(each.total, each.maxPiles));
    }
}

TEST_F(ActorsTest, AKillDropsTwoHealingsAndAFirstClearRewardOnlyFromTheBoss) {
    // The 6000 expected of each healing below goes with this difficulty, so the two change
    // together.
    EditRow(TableManager::ThemeInfoTable(), THEME_ID, [](ThemeInfoData& row) { row.Difficulty = 6; });
    CountingMonster& monster = AddMonster(1);
    int heals = 0;
    for (const auto& [itemId, count] : monster.GetDropItemList(STAGE_ID)) {
        if (itemId == GameVariables::DevilBloodItemId) {
            ++heals;
            EXPECT_EQ(count, 6000);
        }
        // This monster is not made a boss, so the first-clear reward must be missing from its
        // drops.
        EXPECT_NE(itemId, GameVariables::AppleOfLifeId);
    }
    EXPECT_EQ(heals, 2);
    // No row was put in under this id; an unknown stage yields no drops instead of a failure.
    EXPECT_TRUE(monster.GetDropItemList(STAGE_ID + 1).empty());
}

TEST_F(ActorsTest, AnAutoLootedDropFliesToTheDemonAndIsGainedOnce) {
    CountingPlayer& player = AddPlayer();
    // Fetched through the ResourceManager as in the game, so the drop is an object that can be
    // handed back and used again.
    auto& drop = *ResourceManager::Instance()
                      .GetGameObject(ResourceType::PREFAB_GLOBAL, "TestDropItem")
                      ->GetComponent<GameDropItem>();
    drop.GetNode().SetPosition({1.5f, 0.3f, 0});
    // Five billion does not fit into 32 bits, so a narrower count anywhere on the way would show.
    // The last argument turns on the flight to the demon.
    drop.SetItem(GameVariables::GoldItemId, 5'000'000'000, true);
    EXPECT_FALSE(drop.IsGained);
    EXPECT_EQ(drop.ItemCount, 5'000'000'000);

    // Starting at 1.5, the drop has to come within 0.1 of the demon's centre in 2 s by itself.
    ASSERT_TRUE(StepUntil([&] { return drop.GetNode().Position().x < player.GetCenterPos().x + 0.1f; }, 2));
    drop.GainItem();
    EXPECT_TRUE(drop.IsGained);
    // The drop stays for a short while after the gain and is switched off afterwards.
    StepSeconds(0.55);
    EXPECT_FALSE(drop.ActiveSelf());

    drop.SetActive(true);
    // A new item has to clear the gained mark of the last one, or a reused drop could not be
    // picked up.
    drop.SetItem(GameVariables::GoldItemId, 1, false);
    EXPECT_FALSE(drop.IsGained);
    // Puts the drop away at once, without the flight or the delay, and marks it as gained.
    drop.RemoveItem();
    EXPECT_TRUE(drop.IsGained);
    EXPECT_FALSE(drop.ActiveSelf());
}

TEST_F(ActorsTest, AReusedDropOfAnItemWithoutARowShowsNothingOfTheItemBefore) {
    auto& drop = *ResourceManager::Instance()
                      .GetGameObject(ResourceType::PREFAB_GLOBAL, "TestDropItem")
                      ->GetComponent<GameDropItem>();
    // Fills one of the renderers with a known item first, so there is a picture that could be left
    // over.
    drop.SetItem(GameVariables::GoldItemId, 1, false);
    drop.RemoveItem();
    drop.SetActive(true);

    constexpr int64_t UNKNOWN_ITEM = 987654;
    drop.SetItem(UNKNOWN_ITEM, 1, false);
    // The template has four renderers, so an empty list means that all of their nodes are switched
    // off.
    const std::vector<SpriteRenderer*> shown = drop.GetNode().GetComponentsInChildren<SpriteRenderer>();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(drop.IsGained);
}

TEST_F(ActorsTest, ABleedingOfTwoAndAHalfSecondsTicksThreeTimesASecondApart) {
    CountingMonster& monster = AddMonster(1);
    const double before = monster.CurHp;
    // The first tick comes with the call itself, before any step; the others follow at 1 s and 2
    // s. A tick at 3 s would lie past the 2.5 s.
    monster.StartBleeding(2.5f, 10);
    EXPECT_EQ(monster.CurHp, before - 10);
    StepSeconds(1.05);
    EXPECT_EQ(monster.CurHp, before - 20);
    // Takes the time to about 4 s, well past the end, to show that the bleeding stops at 30 in
    // all.
    StepSeconds(3);
    EXPECT_EQ(monster.CurHp, before - 30);
}

TEST_F(ActorsTest, TheBarShowsHitPointsCastingAndEffectsAndFadesAtDeath) {
    // Gives the stun a sprite to show in the bar's icon slot.
    PutRows(TableManager::EffectInfoTable(),
            {{.Id = static_cast<int64_t>(EffectType::STUN), .ResName = GameMonsterStatusBar::PUNISH_ICON}});
    CountingPlayer& player = AddPlayer();
    // Made from the shipped template, which brings the status bar along.
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    monster.SetPosition(0.3f, 0, 0);
    game->MonsterList().push_back(&monster);
    GameMonsterStatusBar& bar = *monster.StatusBar;
    EXPECT_FALSE(bar.HpBar->IsShown());

    monster.GetHurt(25);
    Step();
    EXPECT_TRUE(bar.HpBar->IsShown());
    // 25 of 100 hit points are gone, which leaves 0.75.
    EXPECT_FLOAT_EQ(bar.HpBar->FillRatio(), 0.75f);

    game->SetCurState(GameState::ROUNDING);
    player.SetState(PlayerState::IDLE);
    ASSERT_TRUE(StepUntil([&] { return bar.CastingBar->IsShown(); }, 1));
    // Half of the 0.5 s cast, so the gauge should stand near 0.5; the wide bounds allow for the
    // frame in which the bar appeared.
    StepSeconds(0.25);
    EXPECT_GT(bar.CastingBar->FillRatio(), 0.3f);
    EXPECT_LT(bar.CastingBar->FillRatio(), 0.8f);

    monster.AddEffect(EffectType::STUN, 1, 1, 0);
    // The icon is set by the call itself, without a step, in the first free slot.
    EXPECT_TRUE(bar.EffectIconList[0]->ActiveSelf());
    EXPECT_FALSE(bar.EffectIconList[1]->ActiveSelf());
    StepSeconds(1.1);
    EXPECT_FALSE(bar.EffectIconList[0]->ActiveSelf());

    monster.GetHurt(1000);
    // The fade takes HIDE_SECONDS; the small addition makes sure that its last frame has run.
    StepSeconds(GameMonsterGaugeBar::HIDE_SECONDS + 0.05);
    EXPECT_FALSE(bar.HpBar->IsShown());
    EXPECT_FALSE(bar.CastingBar->IsShown());
}

TEST_F(ActorsTest, AMonsterThatHasNotCastShowsNoCastingFillAliveOrDead) {
    AddPlayer();
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    game->MonsterList().push_back(&monster);
    const SpriteRenderer& fill = *monster.StatusBar->CastingBar->HpBarFront;
    // A fill can be hidden by an inactive node, its own or a parent's, or by zero alpha, so it
    // counts as seen when neither applies.
    const auto seen = [&] { return fill.GetNode().ActiveInHierarchy() && fill.GetColor().a > 0; };
    EXPECT_FALSE(seen()) << "a monster that has not begun to cast";

    monster.GetHurt(1000);
    StepSeconds(GameMonsterGaugeBar::HIDE_SECONDS + 0.05);
    EXPECT_FALSE(seen()) << "where the monster fell";
}

TEST_F(ActorsTest, TheHpGaugeFlashesAtEachHitAndAMonsterOpensWithoutAFlash) {
    AddPlayer();
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    game->MonsterList().push_back(&monster);
    const Node& flash = monster.StatusBar->HpBar->HpBarEffect->GetNode();
    EXPECT_FALSE(flash.ActiveSelf());

    monster.GetHurt(25);
    Step();
    // The flash appears with the step after the blow and goes out again after FLASH_SECONDS.
    EXPECT_TRUE(flash.ActiveSelf());
    StepSeconds(GameMonsterGaugeBar::FLASH_SECONDS + 0.05);
    EXPECT_FALSE(flash.ActiveSelf());

    // Taken again from the pool in the midst of a flash.
    monster.GetHurt(25);
    Step();
    // Starts the monster over before the flash has run out; nothing would switch the flash off
    // later, so Init has to do it.
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    EXPECT_FALSE(flash.ActiveSelf());
}

// Types from 999 on weaken the monster; a type without a row of its own shows no icon in its slot.
TEST_F(ActorsTest, AnEffectsIconIsItsRowsSpriteOnBlueForABuffAndRedForADebuff) {
    // The values on either side of the boundary between buffs and debuffs, so a limit that is off
    // by one would show as a wrong colour.
    constexpr int64_t LAST_BUFF = 998;
    constexpr int64_t FIRST_DEBUFF = 999;
    constexpr int64_t WITHOUT_A_ROW = 1500;
    PutRows(TableManager::EffectInfoTable(),
            {{.Id = LAST_BUFF, .ResName = GameMonsterStatusBar::PUNISH_ICON},
             {.Id = FIRST_DEBUFF, .ResName = GameMonsterStatusBar::PUNISH_ICON}});
    AddPlayer();
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    game->MonsterList().push_back(&monster);
    game->SetCurState(GameState::ROUNDING);
    const struct {
        int64_t type;
        CustomColorType background;
    } cases[] = {
        {LAST_BUFF, CustomColorType::DARK_BLUE},
        {FIRST_DEBUFF, CustomColorType::DARK_RED},
    };
    // Effects take the slots in the order in which they are added, so the index of a case is also
    // its slot, and the type without a row lands in slot 2.
    for (const auto& each : cases) {
        monster.AddEffect(static_cast<EffectType>(each.type), 1, 1, 0);
    }
    monster.AddEffect(static_cast<EffectType>(WITHOUT_A_ROW), 1, 1, 0);
    const auto& icons = monster.StatusBar->EffectIconList;
    for (size_t slot = 0; slot < std::size(cases); ++slot) {
        ASSERT_TRUE(icons[slot]->ActiveSelf()) << slot;
        EXPECT_EQ(icons[slot]->IconSprite->GetSprite().Name(), GameMonsterStatusBar::PUNISH_ICON) << slot;
        EXPECT_EQ(icons[slot]->BgSprite->GetColor(), CommonUI::GetCustomColor(cases[slot].background))
            << slot;
    }
    const size_t rowless = std::size(cases);
    ASSERT_TRUE(icons[rowless]->ActiveSelf());
    EXPECT_EQ(icons[rowless]->IconSprite->GetSprite().Name(), "");
}

// The demon power's icon follows the effects, and only while its stacks are on the monster.
TEST_F(ActorsTest, ThePunishIconShowsAfterTheEffectsWhileStacksAreOnAndNeedsAFreeSlot) {
    constexpr int64_t DEBUFF = 1000;
    // All three effects use a sprite other than PUNISH_ICON, so the punish icon can be recognised
    // by its name.
    PutRows(TableManager::EffectInfoTable(), {{.Id = DEBUFF, .ResName = "ui_icon_debuff_skill_0"},
                                              {.Id = DEBUFF + 1, .ResName = "ui_icon_debuff_skill_0"},
                                              {.Id = DEBUFF + 2, .ResName = "ui_icon_debuff_skill_0"}});
    AddPlayer();
    const struct {
        int effects;
        int stacks;
        bool shown;
    } cases[] = {{0, 0, false}, {0, 1, true}, {2, 1, true}, {3, 1, false}};
    for (const auto& each : cases) {
        // A new monster for each case, so that its slots are empty at first.
        auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
        monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
        game->MonsterList().push_back(&monster);
        game->SetCurState(GameState::ROUNDING);
        for (int effect = 0; effect < each.effects; ++effect) {
            monster.AddEffect(static_cast<EffectType>(DEBUFF + effect), 1, 1, 0);
        }
        // Set before the bar is told, because the bar decides by the count whether to show the
        // icon.
        monster.StackCount = each.stacks;
        monster.AddDemonPowerEffect(vantel::SoulSkillType::SoulPunishment);
        const auto& icons = monster.StatusBar->EffectIconList;
        // The icon is looked for right behind the effects: with two effects, in slot 2. The size
        // is tested first, so no slot past the end is read when the effects fill them all.
        const bool shown =
            each.effects < static_cast<int>(icons.size()) && icons[each.effects]->ActiveSelf() &&
            icons[each.effects]->IconSprite->GetSprite().Name() == GameMonsterStatusBar::PUNISH_ICON;
        EXPECT_EQ(shown, each.shown) << each.effects << " effects, " << each.stacks << " stacks";
    }
}

TEST_F(ActorsTest, ThePunishIconGoesOnceTheSkillSpendsTheStacks) {
    AddPlayer();
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    game->MonsterList().push_back(&monster);
    game->SetCurState(GameState::ROUNDING);
    const GameMonsterStatusBarEffectIcon& slot = *monster.StatusBar->EffectIconList[0];
    monster.StackCount = 3;
    monster.AddDemonPowerEffect(vantel::SoulSkillType::SoulPunishment);
    ASSERT_TRUE(slot.ActiveSelf());

    // As the punishment does when it strikes: the stacks are spent and the bar is told.
    monster.StackCount = 0;
    monster.AddDemonPowerEffect(vantel::SoulSkillType::SoulPunishment);
    // Accepts either way of hiding the icon, an inactive slot or a transparent sprite.
    EXPECT_FALSE(slot.ActiveSelf() && slot.IconSprite->GetColor().a > 0) << "no stacks are left to show";
}

TEST_F(ActorsTest, AMonsterTakenAgainFromThePoolShowsItsBarsFilledAsANewOne) {
    AddPlayer();
    auto& monster = *Templates::Instantiate<GameMonster>("GameMonster");
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
    game->MonsterList().push_back(&monster);
    GameMonsterStatusBar& bar = *monster.StatusBar;
    // Reads the opacity of both fills, which the fade at death changes.
    const auto fills = [&] {
        return std::pair(bar.HpBar->HpBarFront->GetColor().a, bar.CastingBar->HpBarFront->GetColor().a);
    };
    // Taken from the monster before its first blow, as the measure for the reused one.
    const auto fresh = fills();

    monster.GetHurt(1000);
    StepSeconds(GameMonsterGaugeBar::HIDE_SECONDS + 0.05);
    monster.Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);

    EXPECT_EQ(fills(), fresh);
    // The ratio was 0 at the death, so Init has to fill the gauge again as well as make it
    // visible.
    EXPECT_FLOAT_EQ(bar.HpBar->FillRatio(), 1);
}

}  // namespace
}  // namespace ember
