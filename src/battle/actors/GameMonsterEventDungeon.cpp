/*
 * Runs the bosses of the event dungeon, whose waves follow the rules cached for the current event.
 * The base class starts the waves, drains the player each frame and turns damage into score and
 * combo; the numbered bosses add their own entrances, attacks and groggy behaviour. Their
 * overrides of PrepareEntrance, SetState and Update call the base first and then handle what is
 * theirs. Attack routines live in slots that StartAttack passes on and SetState empties, so the
 * two must name the same slots.
 */
#include "battle/actors/GameMonsterEventDungeon.h"

#include <algorithm>
#include <optional>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/EventDungeonStage.h"
#include "battle/ports/BattleHud.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

using Player::EventDungeon::EventDungeonCache;

constexpr double STAGE_DAMAGE = 1000;
// Rates for DamageGrowth: the fourth and fifth bosses share this one, and the sixth uses the
// steeper one below.
constexpr double FAST_GROWTH_PER_SECOND = 1.5;
constexpr double FASTEST_GROWTH_PER_SECOND = 5;
constexpr int RISING_GROGGY_BASE_COUNT = 40;
constexpr int RISING_GROGGY_COUNT_PER_LEVEL = 20;
constexpr int WALKING_GROGGY_BASE_COUNT = 80;
constexpr int WALKING_GROGGY_COUNT_PER_LEVEL = 10;

// Hands out the optional by reference, so it has to be tested before its fields are read.
const std::optional<EventDungeonCache>& CurrentDungeon() {
    return *Player::EventDungeon::CurrentEventDungeonCache;
}

}  // namespace

REGISTER_COMPONENT(GameMonsterEventDungeon);
REGISTER_COMPONENT(GameMonsterEventDungeon2);
REGISTER_COMPONENT(GameMonsterEventDungeon3);
REGISTER_COMPONENT(GameMonsterEventDungeon4);
REGISTER_COMPONENT(GameMonsterEventDungeon5);
REGISTER_COMPONENT(GameMonsterEventDungeon6);

// SetState is virtual, so a derived boss's own SetState already runs in here, before the rest of
// its PrepareEntrance.
void GameMonsterEventDungeon::PrepareEntrance() {
    StartWaves();
    // A score of 0 adds nothing to AccDamage and doesn't clear it; it redraws the score text and,
    // outside a groggy, ends the combo. Outside the ROUNDING state it does nothing.
    SetScore(0);
    SetState(MonsterState::SPECIAL_APPEAR_START);
}

GameMonsterWaves::WaveRules GameMonsterEventDungeon::Rules() const {
    const std::optional<EventDungeonCache>& dungeon = CurrentDungeon();
    if (!dungeon) {
        // Without a current event the waves run on the defaults of WaveRules.
        return {};
    }
    // C++ wants these initialisers in the order in which WaveRules declares its fields, so a new
    // rule has to be placed accordingly.
    return {.wavePerLevel = dungeon->WavePerLevel,
            .increaseCycle = dungeon->IncreaseCycle,
            .increaseLevel = dungeon->IncreaseLevel,
            .maxIncreaseLevel = dungeon->MaxIncreaseLevel,
            .calculateCount = dungeon->CalculateCount,
            .knockbackCount = dungeon->KnockbackCount,
            .knockbackPower = dungeon->KnockbackPower,
            .isKnockback = dungeon->IsKnockback,
            .isFixedMonsterLevel = dungeon->IsfixedMonsterLevel,
            .startIncreasingWave = static_cast<double>(dungeon->StartIncreasingWave),
            .hpRate = dungeon->HpRate};
}

void GameMonsterEventDungeon::Update() {
    GameMonsterWaves::Update();
    const GameManager* game = GameManager::Find();
    // Find may give null, and the player or the stage may not be set yet, so such a frame passes
    // without a drain.
    if (!game || game->CurStageId() <= 0 || !game->Player) {
        return;
    }
    if (const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(game->CurStageId())) {
        // The last argument counts the waves already passed: wave level 1 gives 0 and wave level 4
        // gives 3. The max keeps it at 0 before the first wave.
        game->Player->UpdateStageDamage(STAGE_DAMAGE, stage->MonsterLv, std::max(WaveLevel - 1, 0));
    }
}

Routine GameMonsterEventDungeon::AppearStartRoutine() {
    return FallingEntrance({.namesWave = true});
}

// The fourth, fifth and sixth bosses override this with an empty body, so this reset leaves their
// score text alone.
void GameMonsterEventDungeon::ResetScoreText() {
    BattleHud::SetEventDungeonScoreTextValue(0);
}

void GameMonsterEventDungeon::SetScore(double damage) {
    GameManager& game = GameManager::Instance();
    if (game.CurState() != GameState::ROUNDING) {
        return;
    }
    // The damage is added before the score is read back through the game, so a score drawn from
    // AccDamage already counts this hit.
    AccDamage += damage;
    BattleHud::SetEventDungeonScoreTextValue(
        static_cast<double>(EventDungeonStage::GetEventDungeonScore(game)));
    // The combo counts only hits that do damage during a groggy. Three such hits make 3, a hit of
    // 0 leaves it at 3, and the first call after the groggy sets it back to 0.
    if (!IsGroggy()) {
        Combo = 0;
    } else if (damage > 0) {
        ++Combo;
    }
}

void GameMonsterEventDungeon2::PrepareEntrance() {
    GameMonsterEventDungeon::PrepareEntrance();
    attackCount = 0;
}

void GameMonsterEventDungeon2::SetState(MonsterState state) {
    GameMonsterEventDungeon::SetState(state);
    // Without this, a summon or stun begun by StartAttack could run on into a state that is meant
    // to end attacks.
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        stunAttackRoutine.StopAndClear();
    }
}

void GameMonsterEventDungeon2::StartAttack() {
    StartCycleOfFive({attackCount, summonAttackRoutine, stunAttackRoutine},
                     {.firstWait = 0.6f, .minionId = MINION_ID});
}

Routine GameMonsterEventDungeon2::AppearStartRoutine() {
    return FrozenEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterEventDungeon2::Groggy() const {
    return CloseUpGroggy();
}

// This boss keeps no slots or attack count of its own: states, animation events and attacks all go
// on to DragonAttacks, which needs each of the three calls to follow the fight.
void GameMonsterEventDungeon3::SetState(MonsterState state) {
    GameMonsterEventDungeon::SetState(state);
    attacks.SetState(state);
}

void GameMonsterEventDungeon3::OnRecvAnimationEvent(const std::string& eventName) {
    GameMonsterEventDungeon::OnRecvAnimationEvent(eventName);
    attacks.OnRecvAnimationEvent(eventName);
}

void GameMonsterEventDungeon3::StartAttack() {
    attacks.StartAttack();
}

void GameMonsterEventDungeon4::PrepareEntrance() {
    GameMonsterEventDungeon::PrepareEntrance();
    attackCount = 0;
    // This routine has its own slot, which SetState doesn't empty, so a state that ends the
    // attacks leaves it running.
    RestartRoutine(subAppearRoutine, SubAppearRoutine());
}

void GameMonsterEventDungeon4::SetState(MonsterState state) {
    GameMonsterEventDungeon::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterEventDungeon4::StartAttack() {
    StartElementalAttack({attackCount, summonAttackRoutine, specialAttackRoutine},
                         {.firstWait = 0.2f, .minionId = MINION_ID});
}

double GameMonsterEventDungeon4::GetAddModDamage() const {
    return DamageGrowth(FAST_GROWTH_PER_SECOND);
}

Routine GameMonsterEventDungeon4::AppearStartRoutine() {
    return ElementalEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterEventDungeon4::Groggy() const {
    return CloseUpGroggy();
}

void GameMonsterEventDungeon5::PrepareEntrance() {
    GameMonsterEventDungeon::PrepareEntrance();
    attackCount = 0;
    // Stopped here as well, so that no attack is carried into a new entrance, whatever
    // EndsAttackRoutines says of the entrance state.
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

void GameMonsterEventDungeon5::SetState(MonsterState state) {
    GameMonsterEventDungeon::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterEventDungeon5::Update() {
    GameMonsterEventDungeon::Update();
    if (GamePlayer* fighter = GameManager::Instance().Player) {
        // A second drain in the same frame, after the base's: it passes a stage damage of 0 and
        // goes by the boss's own MonsterLevel. It needs only a player, so it runs even when the
        // base update returned early for want of a stage.
        fighter->UpdateStageDamage(0, MonsterLevel, 0);
    }
}

void GameMonsterEventDungeon5::StartAttack() {
    StartWideningAttack({attackCount, summonAttackRoutine, specialAttackRoutine},
                        {.firstWait = 0.1f, .slowSeconds = 1.2f, .knockBack = 4, .minionId = MINION_ID});
}

double GameMonsterEventDungeon5::GetAddModDamage() const {
    return DamageGrowth(FAST_GROWTH_PER_SECOND);
}

int GameMonsterEventDungeon5::GetMaxGroggyReachingCount() const {
    // Groggy level 0 needs a count of 40 and level 3 needs 100, so each groggy is harder to reach
    // than the last as the level climbs.
    return GroggyLevel * RISING_GROGGY_COUNT_PER_LEVEL + RISING_GROGGY_BASE_COUNT;
}

Routine GameMonsterEventDungeon5::AppearStartRoutine() {
    return MeetingEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterEventDungeon5::Groggy() const {
    return StillGroggy();
}

void GameMonsterEventDungeon5::OnGroggyEnd() {
    // A level gained here also reaches the player through the MonsterLevel that Update passes on.
    RiseByGroggyLevel();
}

void GameMonsterEventDungeon6::PrepareEntrance() {
    GameMonsterEventDungeon::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

void GameMonsterEventDungeon6::SetState(MonsterState state) {
    GameMonsterEventDungeon::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
    // Arms the knockback again for each new groggy; otherwise the flag from the first one would
    // hold back the later ones.
    if (state == MonsterState::GROGGY_START) {
        hasKnockedBack = false;
    }
}

void GameMonsterEventDungeon6::StartAttack() {
    StartHidingAttack(
        {attackCount, summonAttackRoutine, specialAttackRoutine},
        {.firstWait = 0.5f, .slowSeconds = 1, .knockBack = 2, .minionId = MINION_ID, .count = 5});
}

double GameMonsterEventDungeon6::GetAddModDamage() const {
    return DamageGrowth(FASTEST_GROWTH_PER_SECOND);
}

int GameMonsterEventDungeon6::GetMaxGroggyReachingCount() const {
    // Starts higher than the fifth boss but climbs more slowly: level 0 needs 80 and level 3 needs
    // 110, and at level 4 both bosses need 120.
    return GroggyLevel * WALKING_GROGGY_COUNT_PER_LEVEL + WALKING_GROGGY_BASE_COUNT;
}

Routine GameMonsterEventDungeon6::AppearStartRoutine() {
    return WalkInEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterEventDungeon6::Groggy() const {
    return DeepGroggy();
}

void GameMonsterEventDungeon6::OnGroggyFrame(float maxGroggyTime) {
    // Called with the groggy's frames, so the flag has to be a member that outlasts a single call.
    KnockBackOnceInGroggy(maxGroggyTime, hasKnockedBack);
}

}  // namespace ember
