/*
 * Runs a duel between two player snapshots as coroutines that share curPVPState, curStageId and
 * GamePlayTimeTick on GameManager. StartPVPRoutine clears what an earlier fight left, sets up both
 * fighters and the clock, waits for the intro and only then lets the exchange begin. Once a side
 * has fallen, PVPGameOverRoutine reads the winner from curPVPState and rolls for a revival:
 * PvpRevive puts the fight back to ROUNDING with no winner, while PvpDefeat ends it and hands over
 * to PostPvpResult. The winner must therefore be set before the game-over routine runs.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "battle/GameManager.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/PvpRules.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/ports/Invasion.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// A fight between two players' snapshots: its start, the end of each exchange, and the result.

namespace ember {

namespace {

using FighterState = GamePlayer::PlayerState;

constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr float START_CAMERA_ZOOM = 0.8F;
constexpr Vector3 USER_POSITION{-0.3F, 0, 0};
constexpr Vector3 ENEMY_POSITION{0.3F, 0, 0};
constexpr Vector3 MIRRORED{-1, 1, 1};
// The camera already stands the ground where the adventure has it, so the fighters need no lift of their own.
constexpr Vector3 CAMERA_OFFSET{0.1F, 0, 0};
constexpr float HUD_FADE_OUT = 1.5F;
constexpr float CAMERA_SETTLE_WAIT = 1;
constexpr const char* FIGHT_MUSIC = "ZR_Battle_BGM";
constexpr float SLOW_SCALE = 0.2F;
constexpr float SLOW_TIME = 0.4F;
constexpr float SHAKE_POWER = 0.06F;
constexpr float SHAKE_TIME = 0.15F;
constexpr int SHAKE_COUNT = 8;
constexpr float REVIVAL_DEATH_WAIT = 0.4F;
constexpr int REVIVED_SORTING_ORDER = 5000;
constexpr float REVIVAL_GAUGE_SECONDS = 2;
constexpr float REVIVAL_WAIT = 3;
constexpr float TOMB_WAIT = 0.1F;
constexpr float FALL_WAIT = 0.5F;
constexpr float FAIL_WAIT = 1.5F;
constexpr float ROLL_MAX = 100;
constexpr float WHOLE_PERCENT = 100;
constexpr int SILENCE_LEVEL = 1;

double Stat(const GamePlayerUser& fighter, StatType type) {
    return fighter.Snapshot().TotalStats().GetTotalBattleStat(type);
}

/// The whole seconds that a content of two fighters lasts.
int TimeLimitSeconds(ThemeContentsType type) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    switch (type) {
        case ThemeContentsType::FlagBattle:
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            return shared.battleFieldFlagConstData->flagBattleLimitedTimeSeconds;
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
            return shared.demonTownInvadeConstData->invadeDefenseBattleSecond;
        default:
            return shared.pvpConstData->pvpLimitedTimeSeconds;
    }
}

// Puts the fighter back to IDLE and zeroes its counters. ResurrectionCount is not among them:
// StartPVPRoutine resets that one itself.
void ResetFighterCounts(GamePlayer& fighter) {
    fighter.SetState(FighterState::IDLE);
    fighter.SoulberserkerPowerCount = 0;
    fighter.WingAbyssCount = 0;
    fighter.WingBloodTimeCount = 0;
    fighter.IsFirstSkill = false;
}

/// The percent of its hit points that the other side keeps from earlier attacks, in the fights that the
/// server holds.
std::optional<float> KeptHpPercent(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            return GateBattleStatus().currentHpRatio;
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
            return InvadeDefenseBattleStatus().invaderHpRatio;
        case ThemeContentsType::FlagBattle:
            // The inner call asks one of the two fight records whether it holds a flag battle, and
            // the answer picks the record that supplies the ratio.
            return BattleFieldFightOf(BattleFieldFightOf(true).IsFlagBattle).FlagBattleStatus.currentHpRatio;
        default:
            return std::nullopt;
    }
}

// The gauge takes a single barrier figure, so the three separate pools are summed: 100, 50 and 0
// show as 150.
double Barrier(const GamePlayer& fighter) {
    return fighter.Soul.SoulBarrier + fighter.BeastDemon.BeastDemonBarrier + fighter.Wing.WingBarrier;
}

}  // namespace

// Prepares both fighters and the display, then opens the fight. If the stage's rows or either
// fighter is missing, it only hides the result popup and leaves the rest of the game as it was.
Routine GameManager::StartPVPRoutine(int64_t stageId, float fadeInTime) {
    BattleHud::HideResultPopup();
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    if (!rows || !UserPlayer || !EnemyPlayer) {
        co_return;
    }
    for (EnemyInfoManager* snapshot : {&UserData(), &EnemyData()}) {
        snapshot->SkillCooldowns().ClearSkillCooltime();
        snapshot->Effects().ClearPlayerEffect();
    }
    if (fadeInTime > 0) {
        BattleHud::FadeIn(fadeInTime);
        // The view starts closer, at 0.8 of the default size, and takes twice as long as the fade.
        // The default size is set again after the intro.
        BattleHud::TweenOrthographicSize(GameVariables::DefaultOrthographicSize * START_CAMERA_ZOOM,
                                         2 * fadeInTime);
    }
    ContentsType = rows->ContentsType();
    // A limit of 90 seconds is stored as 900,000,000 ticks. StageEnding counts this down and takes
    // a value below zero as time-up.
    GamePlayTimeTick = static_cast<float>(TimeLimitSeconds(ContentsType) * TICKS_PER_SECOND);
    curPVPState = PVPState::NONE;
    isSurrender = false;
    showBossName = false;
    // Each past revival halves the next chance, so a count left from an earlier fight, or the high
    // one that a time-up sets, would spoil the odds in this one.
    for (GamePlayer* fighter : {Player.Get(), static_cast<GamePlayer*>(UserPlayer.Get()),
                                static_cast<GamePlayer*>(EnemyPlayer.Get())}) {
        if (fighter) {
            fighter->ResurrectionCount = 0;
        }
    }
    Selection().AddAutoPlayCount();
    for (GameDropItem* item : dropItemList) {
        item->RemoveItem();
    }
    getDropItemMap.clear();
    BattleHud::ClearDropItemAlarm();
    CheckWholeSave();
    co_await NextFrame();

    // Read before CreatePVPStage overwrites curStageId, since the comparison after the intro needs
    // the old value.
    const int64_t previousStageId = curStageId;
    Stages().PlaceBackground(rows->theme.BackgroundResName);
    CreatePVPStage(stageId);
    if (Player) {
        Player->SetActive(false);
    }
    UserPlayer->SetActive(true);
    EnemyPlayer->SetActive(true);
    UserPlayer->Init(USER_POSITION, false);
    ResetFighterCounts(*UserPlayer);
    EnemyPlayer->Init(ENEMY_POSITION, true);
    EnemyPlayer->GetNode().SetLocalScale(MIRRORED);
    ResetFighterCounts(*EnemyPlayer);
    // Done before the gauges are set up, as they read CurHp. With 35 percent kept of a maximum of
    // 2000, the enemy starts at 700; a percentage outside 0 to 100 is clamped.
    if (const std::optional<float> kept = KeptHpPercent(ContentsType)) {
        EnemyPlayer->CurHp = EnemyPlayer->GetMaxHp() * std::clamp(*kept, 0.0F, WHOLE_PERCENT) / WHOLE_PERCENT;
        if (ContentsType == ThemeContentsType::FlagBattle) {
            EnemyPlayer->StartHp = EnemyPlayer->CurHp;
        }
    }

    // The display is shown first: a hidden gauge takes no values, and a display never shown yet would set
    // up its texts afresh when it first appears.
    BattleHud::SetPVPUI(true);
    BattleHud::InitPvpGaugeBar(UserPlayer->CurHp, UserPlayer->GetMaxHp(), Barrier(*UserPlayer), false);
    BattleHud::InitPvpGaugeBar(EnemyPlayer->CurHp, EnemyPlayer->GetMaxHp(), Barrier(*EnemyPlayer), true);
    BattleHud::SetUpPvpHud(UserPlayer->CurHp, EnemyPlayer->CurHp, ContentsType);
    BattleHud::PlayMusic(FIGHT_MUSIC);

    // Shared, since the intro may end after this routine has been stopped.
    auto isIntroRunning = std::make_shared<bool>(true);
    BattleHud::ShowPvpIntro([isIntroRunning] { *isIntroRunning = false; });
    // The intro reports its end only through the callback, so the flag is polled once a frame.
    while (*isIntroRunning) {
        co_await NextFrame();
    }
    // A repeat of the same stage just fades the display out, while a different one is announced by
    // its text.
    if (curStageId == previousStageId) {
        BattleHud::FadeOutPvpHud(HUD_FADE_OUT);
    } else {
        BattleHud::ShowPvpStartStageText(curStageId);
    }
    BattleHud::SetOrthographicSize(GameVariables::DefaultOrthographicSize);
    BattleHud::FollowFighter(UserPlayer->GetNode(), CAMERA_OFFSET);
    co_await WaitSeconds(CAMERA_SETTLE_WAIT);

    // CheckGameOver ignores every state but ROUNDING, so the clock has stood still through the
    // intro and the camera wait. It runs from here on.
    BattleHud::SetPvpSkipButton(true);
    SetState(GameState::ROUNDING, GameResult::NONE);
    UserPlayer->SetState(FighterState::ATTACK1);
    EnemyPlayer->SetState(FighterState::ATTACK1);
}

// Clears the field for the duel and makes stageId the current stage. With an unknown id nothing is
// touched, so the old stage and its monsters stay.
void GameManager::CreatePVPStage(int64_t stageId) {
    if (!TableManager::StageInfoTable().TryGetValue(stageId)) {
        return;
    }
    for (GameMonster* monster : monsterList) {
        monster->GetNode().Destroy();
    }
    for (auto& [id, pooled] : monsterPool) {
        for (GameMonster* monster : pooled) {
            monster->GetNode().Destroy();
        }
    }
    monsterPool.clear();
    monsterList.clear();
    // Pending hits point at their targets, so they have to go together with the monsters destroyed
    // above.
    missileDataList.clear();
    curStageId = stageId;
    // Both counts stand at one although no monster is created here, so the remaining count does
    // not read as zero during the duel.
    totalMonsterCount = 1;
    remainMonsterCount = 1;
}

// Settles what follows a fall: another exchange or the end of the duel.
Routine GameManager::PVPGameOverRoutine() {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows || !UserPlayer || !EnemyPlayer) {
        co_return;
    }
    // Any state but USER_WIN makes the user the loser, NONE included.
    const bool userWins = curPVPState == PVPState::USER_WIN;
    GamePlayerUser& loser = userWins ? *EnemyPlayer : *UserPlayer;
    GamePlayerUser& winner = userWins ? *UserPlayer : *EnemyPlayer;

    const double chance = PvpRules::ResurrectionChance(
        Stat(loser, StatType::RESURRECTION_CHANCE),
        Stat(winner, StatType::MOD_REDUCE_PVP_RESURRECTION_CHANCE),
        Stat(loser, StatType::MOD_REGISTANCE_PVP_RESURRECTION_CHANCE_REDUCE), loser.ResurrectionCount);
    loser.SetState(FighterState::IDLE);
    winner.SetState(FighterState::IDLE);
    const float roll = Random::Range(0.0F, ROLL_MAX);
    // With a chance of 30, a roll of 30 or less revives. A surrender rules a revival out whatever
    // the roll.
    if (chance >= roll && !isSurrender) {
        co_await PvpRevive(userWins ? EnemyPlayer : UserPlayer, userWins ? UserPlayer : EnemyPlayer);
    } else {
        co_await PvpDefeat(userWins ? EnemyPlayer : UserPlayer, rows->ContentsType());
    }
}

// Lets the loser fall, raises it again and resumes the same fight. Both handles are taken by value
// so that the coroutine holds its own copies across the waits.
Routine GameManager::PvpRevive(Ref<GamePlayerUser> loser, Ref<GamePlayerUser> winner) {
    // Raised only after the chance was worked out, so the first revival is rolled at the full
    // chance and the second at half of it.
    loser->ResurrectionCount += 1;
    // Set before the soul skill is used, so that the new count is already in place for it.
    winner->Soul.EnemyResurrectionCount = loser->ResurrectionCount;
    winner->Soul.UseSoulSkill(*winner, vantel::SoulSkillType::MoonlightFavor, false);
    loser->SetState(FighterState::DIE);
    RestartRoutine(timeSlowRoutine, Stages().TimeSlowRoutine(SLOW_SCALE, SLOW_TIME));
    BattleHud::ShakeCamera(SHAKE_POWER, SHAKE_TIME, SHAKE_COUNT);
    BattleHud::AddFx("fx_black", Vector3{}, false);
    // Hits queued on either fighter are dropped, so none of them lands on the risen one. Going
    // from the back keeps the indexes still to be visited valid after an erase.
    for (auto hit = missileDataList.size(); hit-- > 0;) {
        if (dynamic_cast<GamePlayerUser*>(missileDataList[hit].Target)) {
            missileDataList.erase(missileDataList.begin() + static_cast<std::ptrdiff_t>(hit));
        }
    }
    co_await WaitSeconds(REVIVAL_DEATH_WAIT);

    SetState(GameState::RESURRECTION, GameResult::NONE);
    loser->InitModel(REVIVED_SORTING_ORDER);
    // Without a reduction the ratio is 0.2, so a maximum of 1000 gives back 200. The gauge below
    // is filled to the same ratio.
    const float ratio = PvpRules::ResurrectionHpRatio(
        static_cast<float>(Stat(*winner, StatType::MOD_REDUCE_PVP_RESURRECTION_HP)));
    loser->ResurrectionAddHp(loser->GetMaxHp() * ratio);
    loser->SetState(FighterState::WAIT);
    Hits().ShowBuffIcon(static_cast<int>(EffectType::RESURRECTION_CHANCE), "fx_treatment", loser->GetNode());
    BattleHud::FillPvpGaugeBar(loser->IsEnemy(), 0, REVIVAL_GAUGE_SECONDS, ratio);
    co_await WaitSeconds(REVIVAL_WAIT);

    if (loser->Snapshot().Skills().HasSkill(GameVariables::BerserkSkillId)) {
        loser->StartBerserkMode();
    }
    // SettleDuel ends the fight whenever it finds a winner set, so this has to be cleared before
    // the state returns to ROUNDING.
    curPVPState = PVPState::NONE;
    loser->SetState(FighterState::ATTACK1);
    winner->SetState(FighterState::ATTACK1);
    SetState(GameState::ROUNDING, GameResult::NONE);
    SilenceOnRevival(*loser, *winner);
}

// Rolls once per revival for a silence on the risen fighter. The comparison is strict, so a chance
// of zero never succeeds, not even on a roll of zero.
void GameManager::SilenceOnRevival(GamePlayerUser& loser, GamePlayerUser& winner) {
    const float roll = Random::Range(0.0F, ROLL_MAX);
    EnemyInfoManager& revived = loser.Snapshot();
    if (roll < winner.Soul.SilenceChance && !revived.Effects().HasPlayerEffectCoolTime(EffectType::SILENCE)) {
        revived.Effects().AddPlayerEffect(static_cast<int64_t>(EffectType::SILENCE), SILENCE_LEVEL,
                                          winner.Soul.SilenceTime, loser, 0);
        // The extra damage is spent with the hit, so it lands once. When the silence fails, this
        // method leaves the amount on the winner.
        if (winner.Soul.SilenceAddDamage > 0) {
            Hits().AttackPlayerUser(0, winner, winner.Soul.SilenceAddDamage);
            winner.Soul.SilenceAddDamage = 0;
        }
    }
    // Cleared whether or not the silence took hold, so one chance serves one revival.
    winner.Soul.SilenceChance = 0;
}

// Plays the loser's fall, with waits of 2.1 seconds in all, then closes the stage and passes on to
// the result that the content calls for.
Routine GameManager::PvpDefeat(Ref<GamePlayerUser> loser, ThemeContentsType type) {
    BattleHud::AddFx("fx_player_die_tomb", loser->GetNode().Position(), false);
    BattleHud::PlaySoundEffect("Spell_Thunder_06", 0, 1);
    co_await WaitSeconds(TOMB_WAIT);

    for (GameMonster* monster : monsterList) {
        monster->SetState(GameMonster::MonsterState::DIE);
    }
    BattleHud::ShakeCamera(SHAKE_POWER, SHAKE_TIME, SHAKE_COUNT);
    loser->SetState(FighterState::DIE);
    RestartRoutine(timeSlowRoutine, Stages().TimeSlowRoutine(SLOW_SCALE, SLOW_TIME));
    BattleHud::AddFx("fx_black", loser->GetNode().Position(), false);
    loser->Wing.Hide();
    co_await WaitSeconds(FALL_WAIT);

    // Automatic play and boss mode stop at the end of a duel, whichever side won.
    Selection().CancelAutoPlayMode();
    autoStageBossMode = false;
    BattleHud::SetPvpSkipButton(false);
    co_await WaitSeconds(FAIL_WAIT);

    // FAIL is set whichever side fell. The winner is told by curPVPState, which PlayCeremony
    // reads.
    SetState(GameState::END, GameResult::FAIL);
    PostPvpResult(type);
}

// A plain PVP fight opens its popup at once, while the other listed contents go through a finish
// call of their own. A content not listed here ends without a result.
void GameManager::PostPvpResult(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::PVP:
            ShowPVPResultPopup(type);
            break;
        case ThemeContentsType::CovenantofBlood:
            ShowCovenantBattleResultPopup(type);
            break;
        case ThemeContentsType::Arena:
            if (Player::Arena::IsServerArena.Get()) {
                AsyncServerArenaBattleFinish();
            } else {
                AsyncArenaBattleFinish();
            }
            break;
        case ThemeContentsType::FlagBattle:
            AsyncFlagBattleFinish();
            break;
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
            AsyncDemonTownInvadeDefenseBattleFinish();
            break;
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            AsyncDemonTownGateBattleFinish();
            break;
        default:
            break;
    }
}

// Lets the winner play a random pose. Any state but USER_WIN picks the enemy, so this makes sense
// only once the duel is decided.
void GameManager::PlayCeremony() {
    GamePlayerUser* winner = curPVPState == PVPState::USER_WIN ? UserPlayer.Get() : EnemyPlayer.Get();
    if (!winner) {
        return;
    }
    const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(RadomCeremonyStates.size())));
    winner->PlayAnimation(RadomCeremonyStates[pick]);
}

void GameManager::ShowPVPResultPopup(ThemeContentsType themeContentsType) {
    BattleHud::ShowPvpResultPopup(isSurrender, themeContentsType);
}

// The popup waits for the server's verdict, which the finish shows: a trophy before it may turn out a loss.
void GameManager::ShowCovenantBattleResultPopup(ThemeContentsType) {
    AsyncCovenantBattleFinish();
}

}  // namespace ember
