/*
 * Watches a running stage for its end and carries out what follows a clear or a defeat.
 * CheckGameOver moves the shared GamePlayTimeTick, kills the losing side when time is up and sets
 * GAME_OVER; duels pass through SettleDuel, which first makes sure that a winner is recorded.
 * GameOverRoutine rolls for a revival and goes either to Revive, which resumes the fight or clears
 * the stage, or to EndInDefeat. ClearRoutine records the clear, picks the next stage and then
 * starts it or shows the results. Both endings set END before they open a result or ask for
 * another stage.
 */
#include "battle/flow/StageEnding.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageClearRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

// GamePlayTimeTick counts ten-millionths of a second, so a frame of 0.02 seconds moves it by
// 200,000.
constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr int KILLED_RESURRECTION_COUNT = 100;  // No realistic revival chance is left.
constexpr TextId ADVENTURE_MOVE_TEXT{9796};
constexpr TextId NEXT_STAGE_OPEN_TEXT{951030};
constexpr TextId SIEGE_CLEAR_TEXT{10652};
constexpr TextId PROMOTION_CLEAR_TEXT{10222};
constexpr float RESULT_WAIT = 1.5F;
constexpr float NEXT_STAGE_WAIT = 1;
constexpr float SHORT_WAIT = 0.5F;
constexpr float NEXT_STAGE_FADE_IN = 1;
constexpr float SLOW_SCALE = 0.2F;
constexpr float SLOW_TIME = 0.4F;
constexpr float DEATH_SHAKE_POWER = 0.06F;
constexpr float DEATH_SHAKE_TIME = 0.15F;
constexpr int DEATH_SHAKE_COUNT = 8;
constexpr float REVIVAL_DEATH_WAIT = 0.4F;
constexpr int REVIVED_SORTING_ORDER = 5000;
// Used for both the healing and the gauge, which have to agree.
constexpr double REVIVAL_HEAL_SHARE = 0.2;
constexpr float REVIVAL_GAUGE_SECONDS = 2;
constexpr float REVIVAL_WAIT = 3;
constexpr float TOMB_WAIT = 0.1F;
constexpr float FALL_WAIT = 0.5F;
constexpr float FAIL_WAIT = 1.5F;
constexpr int RESURRECTION_EFFECT = 210;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// Kills the fighter past revival.
void Kill(GamePlayer& fighter) {
    // The chance is halved once per count, here and in duels, so a count of 100 turns a chance of
    // 50 into about 4e-29.
    fighter.ResurrectionCount = KILLED_RESURRECTION_COUNT;
    fighter.GetHurt(fighter.GetMaxHp());
}

// Contents whose clock runs down with no further condition. The battle field and the duels count
// down too, but have branches of their own in CheckGameOver.
bool IsCountdownContent(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::GUILDBOSS_RAID:
        case ThemeContentsType::EgoDungeon:
        case ThemeContentsType::EVENT_DUNGEON:
        case ThemeContentsType::FINAL_TOWER:
            return true;
        default:
            return false;
    }
}

/// The dungeons whose runs start from the tower's entry panel.
bool IsTowerRun(ThemeContentsType type) {
    return type == ThemeContentsType::SoulTower || type == ThemeContentsType::EgoDungeon ||
           type == ThemeContentsType::FINAL_TOWER;
}

// A monster already bound to die counts as fallen, so that no fight is resumed for its sake.
bool IsStanding(const GameMonster& monster) {
    return !monster.IsDead() && !monster.WillDie();
}

}  // namespace

// The clock may pass below zero; callers take that, and not zero itself, as time-up.
void StageEnding::CountDown() {
    game.GamePlayTimeTick -= static_cast<float>(Time::DeltaTime() * TICKS_PER_SECOND);
}

// Advances the clock by one frame's time and tests whether the stage is over, so it fits one call
// per frame: a second call would count the same time twice. Outside ROUNDING it does nothing,
// which holds the clock during a revival or a result.
void StageEnding::CheckGameOver() {
    if (game.CurState() != GameState::ROUNDING) {
        return;
    }
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    if (!rows) {
        return;
    }
    const ThemeContentsType type = rows->ContentsType();
    GamePlayer& player = game.ThePlayer();
    if (IsCountdownContent(type)) {
        CountDown();
        if (game.GamePlayTimeTick < 0) {
            // The immunity is dropped first so that it cannot hold off the killing blow.
            player.Soul.IsDamageImmunityActive = false;
            Kill(player);
        }
    } else if (type == ThemeContentsType::PVP || type == ThemeContentsType::CovenantofBlood ||
               type == ThemeContentsType::Arena) {
        // Duels are decided between UserPlayer and EnemyPlayer, so the test of the ordinary player
        // at the end must not be reached.
        CheckDuelByHp(type);
        return;
    } else if (type == ThemeContentsType::BattleField) {
        CountDown();
        // The fight under way is of the world battle field or else of the battle field.
        const bool isWorld = BattleFieldFightOf(true).IsInContent;
        const BattleFieldFight& day = BattleFieldFightOf(isWorld);
        // Seconds played, rounded up. With a start of 300 and 239.5 seconds left, 60.5 becomes 61,
        // so an end time of 60 is passed as soon as more than 60 seconds have gone.
        const double played =
            std::ceil(game.BattleFieldStartSeconds - game.GamePlayTimeTick / TICKS_PER_SECOND);
        if (game.GamePlayTimeTick < 0 || played > day.ReservationEndTime) {
            Kill(player);
        }
    } else if (type == ThemeContentsType::FlagBattle || type == ThemeContentsType::DEMONTOWN_INVADE_BATTLE ||
               type == ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE) {
        CheckDuelByDefence(type);
        return;
    } else {
        // All remaining contents count up instead, towards a fixed limit.
        game.GamePlayTimeTick += static_cast<float>(Time::DeltaTime() * TICKS_PER_SECOND);
        if (game.GamePlayTimeTick >= ORDINARY_TIME_LIMIT_TICKS) {
            player.Soul.IsDamageImmunityActive = false;
            Kill(player);
        }
    }
    // Catches a death in the fight as well as one forced by the clock above.
    if (player.IsDead()) {
        game.SetState(GameState::GAME_OVER, GameResult::NONE);
    }
}

// Runs the clock of a duel that hit points decide at time-up. Without both fighters it leaves the
// clock and the state alone.
void StageEnding::CheckDuelByHp(ThemeContentsType type) {
    if (!game.UserPlayer || !game.EnemyPlayer) {
        return;
    }
    GamePlayerUser& user = *game.UserPlayer;
    GamePlayerUser& enemy = *game.EnemyPlayer;
    CountDown();
    // Plain hit points are compared, not shares of the maximum: a user with 400 of 1000 beats an
    // enemy with 300 of 300.
    if (game.GamePlayTimeTick < 0) {
        // A tie goes to the player; a plain fight between players is lost at time-up.
        TimeUp(type != ThemeContentsType::PVP && user.CurHp >= enemy.CurHp);
    }
    // Needed on every pass: it ends the duel after a time-up and also when a fighter fell to a hit
    // before that.
    SettleDuel(false);
}

// Runs the clock of a duel over a defended place. At time-up the verdict rests on whether the
// enemy still stands, not on who has more left, and the user's hit points are kept in LastHp.
void StageEnding::CheckDuelByDefence(ThemeContentsType type) {
    if (!game.UserPlayer || !game.EnemyPlayer) {
        return;
    }
    CountDown();
    if (game.GamePlayTimeTick < 0) {
        // When this is false, the user loses at time-up whatever the enemy has left. That is the
        // case for a labyrinth battle while neither fight record holds a flag battle.
        const bool isFlag = BattleFieldFightOf(false).IsFlagBattle || BattleFieldFightOf(true).IsFlagBattle ||
                            type == ThemeContentsType::DEMONTOWN_INVADE_BATTLE;
        // Taken before TimeUp kills a side. An enemy with 10 hit points left means a win in
        // automatic defence and a loss otherwise, provided isFlag is set.
        const bool enemyStands = game.EnemyPlayer->CurHp > 0;
        // In automatic defence the player is the defender, so a standing enemy means the defence held.
        TimeUp(isFlag && (game.DemonTownAutoDefenceMode ? enemyStands : !enemyStands));
        // SettleDuel copies LastHp only for a duel that it decides itself. After TimeUp the winner
        // is already set, so the copy is made here.
        game.UserPlayer->LastHp = game.UserPlayer->CurHp;
    }
    SettleDuel(true);
}

// Names the winner and kills the other side past revival. Both fighters must exist, which the
// callers check.
void StageEnding::TimeUp(bool userWins) {
    GamePlayerUser& user = *game.UserPlayer;
    GamePlayerUser& enemy = *game.EnemyPlayer;
    user.Soul.IsDamageImmunityActive = false;
    enemy.Soul.IsDamageImmunityActive = false;
    // Recorded before the blow, so SettleDuel finds the verdict in place and does not work one out
    // from who is dead.
    game.SetCurPVPState(userWins ? PVPState::USER_WIN : PVPState::ENEMY_WIN);
    Kill(userWins ? static_cast<GamePlayer&>(enemy) : static_cast<GamePlayer&>(user));
}

// Turns a fallen fighter into a verdict and a verdict into GAME_OVER. A winner that is already set
// is never replaced.
void StageEnding::SettleDuel(bool copiesLastHp) {
    GamePlayerUser& user = *game.UserPlayer;
    // Remembered from before the tests below, so that LastHp is copied only by the call that
    // decides the duel.
    const bool isUndecided = game.CurPVPState() == PVPState::NONE;
    // The user is tested first, so if both have fallen the enemy wins.
    if (isUndecided && user.IsDead()) {
        game.SetCurPVPState(PVPState::ENEMY_WIN);
    } else if (isUndecided && game.EnemyPlayer->IsDead()) {
        game.SetCurPVPState(PVPState::USER_WIN);
    }
    if (isUndecided && game.CurPVPState() != PVPState::NONE && copiesLastHp) {
        user.LastHp = user.CurHp;
    }
    if (game.CurPVPState() != PVPState::NONE) {
        game.SetState(GameState::GAME_OVER, GameResult::NONE);
    }
}

// Finds where to go after a cleared boss stage: the next number in the same land, else the first
// of a later land, else a stage to fall back on. It is more than a lookup, as it saves, may move
// the stored adventure stage and may show a notice.
int64_t StageEnding::NextAdventureStage(const CommonGame::StageRows& cleared) {
    SaveLoadManager::Save(LocalSaveDataType::STAGE);
    const std::vector<const StageInfoData*>& ownStages = CommonGame::StagesOfTheme(cleared.theme.Id);
    int64_t targetTheme = 0;
    int targetNo = 1;
    // Half the rows give the number of stages, since each number has an ordinary row and a boss
    // row. In a land of 20 rows, stage 9 leads to stage 10, and stage 10 leads to another land.
    if (cleared.stage.StageNo < static_cast<int>(ownStages.size()) / 2) {
        targetTheme = cleared.theme.Id;
        targetNo = cleared.stage.StageNo + 1;
    } else {
        // The first match ends the search, so the order of the table decides which later land is
        // taken. Without a match targetTheme stays 0 and the search for a stage is skipped.
        for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
            if (!theme.IsLock && theme.ThemeContentsType == ThemeContentsType::ADVENTURE &&
                theme.Id > cleared.theme.Id) {
                targetTheme = theme.Id;
                break;
            }
        }
    }

    int64_t next = 0;
    if (targetTheme != 0) {
        for (const StageInfoData& stage : TableManager::StageInfoTable().Values()) {
            const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stage.Id);
            if (stage.ThemeId != targetTheme || stage.StageNo != targetNo || stage.IsBossStage || !rows ||
                rows->ContentsType() != ThemeContentsType::ADVENTURE) {
                continue;
            }
            // A boss row's id is one above that of its ordinary stage, so boss mode turns 1001
            // into 1002. If no such row exists, next stays 0.
            const int64_t chosen = game.AutoStageBossMode() ? stage.Id + 1 : stage.Id;
            if (const StageInfoData* chosenRow = TableManager::StageInfoTable().TryGetValue(chosen)) {
                next = chosen;
                // The ordinary stage is stored even when its boss is chosen, so a later return to
                // the adventure does not lead straight to the boss.
                if (User().Stages().IsClearStage(chosenRow->ActivateStageId)) {
                    User().Stages().SetPrevAdventureStageId(stage.Id);
                }
            }
            break;
        }
    }

    if (next != 0) {
        const std::optional<CommonGame::StageRows> nextRows = CommonGame::FindStageRows(next);
        const bool isOpen = nextRows && User().Stages().IsClearStage(nextRows->stage.ActivateStageId) &&
                            !nextRows->theme.IsLock;
        if (!isOpen) {
            // The current stage is a boss stage here, so the id below it is its own ordinary
            // stage: a closed way forward leads from 1002 back to 1001.
            next = game.CurStageId() - 1;
            User().Stages().SetPrevAdventureStageId(next);
        } else {
            // Only a move into the next land opens a new region.
            const bool isNewLand = nextRows->theme.Id != cleared.theme.Id;
            User().Services().ShowLevelUpNotice(
                Localization::Dev(isNewLand ? ADVENTURE_MOVE_TEXT : NEXT_STAGE_OPEN_TEXT));
        }
    }
    // With no later land or no matching row, play goes on at the stored adventure stage.
    return next != 0 ? next : User().Stages().GetPrevAdventureStageId();
}

// Returns the stage to start next, or 0 if ClearRoutine is to show the results instead. It can
// show notices and change the stored stage on the way, so it should run once per clear.
int64_t StageEnding::NextStageAfterClear(const CommonGame::StageRows& cleared) {
    const ThemeContentsType type = cleared.ContentsType();
    const int64_t stageId = game.CurStageId();
    if (type == ThemeContentsType::ADVENTURE) {
        return cleared.stage.IsBossStage ? NextAdventureStage(cleared)
                                         : User().Stages().GetPrevAdventureStageId();
    }
    if (type == ThemeContentsType::SIEGE) {
        if (!cleared.stage.IsBossStage) {
            return game.Selection().FindNextStageWithStageNo();
        }
        User().Services().ShowLevelUpNotice(Localization::Dev(SIEGE_CLEAR_TEXT));
        return game.AutoStageBossMode() ? User().StageStarts().FindNextSiegeWithStageNo(stageId) : 0;
    }
    if (CommonGame::IsChallengeDungeon(type)) {
        // These two themes never lead on to a next stage, even in boss mode.
        const bool isOldDungeon = cleared.theme.Id == GameVariables::OldDungeonGoldThemeId ||
                                  cleared.theme.Id == GameVariables::OldDungeonExpThemeId;
        return game.AutoStageBossMode() && !isOldDungeon
                   ? User().StageStarts().FindNextChellengeWithStageNo(stageId)
                   : 0;
    }
    if (type == ThemeContentsType::ORDEAL_DUNGEON) {
        const int64_t next = User().OrdealDungeon().GetNextOrdealStageId(cleared.theme.Difficulty);
        CanStartOrdealDungeonErrorType error{};
        // Whether the stage can start is asked only in boss mode. The error is not used, since a
        // refusal simply means that no stage follows.
        return game.AutoStageBossMode() && User().StageStarts().CanStartOrdealDungeon(next, error) ? next : 0;
    }
    if (type == ThemeContentsType::PROMOTION) {
        User().Services().ShowLevelUpNotice(Localization::Dev(PROMOTION_CLEAR_TEXT));
    }
    return 0;
}

// The timer replaces the popup only after a clear in automatic play; a defeat shows the popup in
// either mode.
void StageEnding::ShowResults(bool isCleared) {
    if (isCleared && game.Selection().IsAutoPlayMode()) {
        BattleHud::ShowAutoStartTimer(game.getDropItemMap);
    } else {
        BattleHud::ShowResultPopup(game.CurStageId(), isCleared, static_cast<int64_t>(game.GamePlayTimeTick),
                                   game.getDropItemMap);
    }
}

// Records the clear, then waits, closes the stage and moves on. The next stage is chosen before
// the wait, while the cleared stage is still the current one.
Routine StageEnding::ClearRoutine() {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    // ClearStage has to come before the search for the next stage, which asks what has been
    // cleared. If it refuses, the routine leaves without setting END.
    if (!rows || !User().StageClears().ClearStage(game.CurStageId())) {
        co_return;
    }
    const ThemeContentsType type = rows->ContentsType();
    const int64_t next = NextStageAfterClear(*rows);

    const auto finish = [this] { game.SetState(GameState::END, GameResult::CLEAR); };
    // Contents with a case here return from it, so the stage found above is not used for them.
    switch (type) {
        case ThemeContentsType::BOSS_RAID:
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.ShowBossRaidResultPopup();
            co_return;
        case ThemeContentsType::GUILDBOSS_RAID:
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.ShowGuildBossRaidResultPopup();
            co_return;
        case ThemeContentsType::SoulTower:
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.ShowSoulTowerResultPopup();
            co_return;
        case ThemeContentsType::EgoDungeon:
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.ShowEgoDungeonResultPopup();
            co_return;
        case ThemeContentsType::FINAL_TOWER:
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.ShowFinalTowerResultPopup();
            co_return;
        case ThemeContentsType::BattleField:
        case ThemeContentsType::EVENT_DUNGEON:
            // Their own flows take over after the clear.
            co_await WaitSeconds(RESULT_WAIT);
            finish();
            game.Stages().StartStage(0, NEXT_STAGE_FADE_IN);
            co_return;
        default:
            break;
    }
    // The chain of automatic stages goes this way and leaves boss mode on.
    if (next != 0) {
        co_await WaitSeconds(type == ThemeContentsType::ORDEAL_DUNGEON ? SHORT_WAIT : NEXT_STAGE_WAIT);
        finish();
        game.Stages().StartStage(next, NEXT_STAGE_FADE_IN);
        co_return;
    }
    // The shorter wait, 0.5 seconds instead of 1.5, needs both a stage of the short kind and
    // automatic play.
    const bool isShort =
        CommonGame::IsShortDelayStage(game.CurStageId()) && game.Selection().IsAutoPlayMode();
    co_await WaitSeconds(isShort ? SHORT_WAIT : RESULT_WAIT);
    finish();
    ShowResults(true);
    // No stage follows on this path, so boss mode ends here.
    game.SetAutoStageBossMode(false);
}

// Each revival halves the chance: 40 percent becomes 20, then 10. Unlike in a duel, no opponent's
// stat lowers it.
double StageEnding::RevivalChance() const {
    double chance = User().TotalStats().GetTotalBattleStat(StatType::RESURRECTION_CHANCE);
    const int count = game.ThePlayer().ResurrectionCount;
    if (count > 0) {
        chance /= std::pow(2.0, count);
    }
    return chance;
}

Routine StageEnding::GameOverRoutine() {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    if (!rows) {
        co_return;
    }
    const double chance = RevivalChance();
    const float roll = Random::Range(0.0F, 100.0F);
    // A surrender leads to defeat whatever the roll. Revive raises the count, so the next death is
    // rolled at half this chance.
    if (chance >= roll && !game.isSurrender) {
        co_await Revive(rows->ContentsType());
    } else {
        co_await EndInDefeat(rows->ContentsType());
    }
}

// The fall that Revive and EndInDefeat share. It sets the player's state but not the game's, which
// each caller changes after its own wait.
void StageEnding::DieOnScreen() {
    GamePlayer& player = game.ThePlayer();
    player.SetState(GamePlayer::PlayerState::DIE);
    game.RestartRoutine(game.timeSlowRoutine, game.Stages().TimeSlowRoutine(SLOW_SCALE, SLOW_TIME));
    BattleHud::ShakeCamera(DEATH_SHAKE_POWER, DEATH_SHAKE_TIME, DEATH_SHAKE_COUNT);
    BattleHud::AddFx("fx_black", player.GetNode().Position(), false);
}

// Lets the player fall and rise, then resumes the fight, or clears the stage if no monster stands
// any more.
Routine StageEnding::Revive(ThemeContentsType type) {
    GamePlayer& player = game.ThePlayer();
    player.ResurrectionCount += 1;
    DieOnScreen();
    for (GameMonster* monster : game.monsterList) {
        monster->StopAttack();
    }
    // Hits queued on the player would otherwise strike the risen one. Those aimed at monsters are
    // kept.
    std::erase_if(game.missileDataList,
                  [](const MissileData& hit) { return dynamic_cast<GamePlayer*>(hit.Target); });
    co_await WaitSeconds(REVIVAL_DEATH_WAIT);

    game.SetState(GameState::RESURRECTION, GameResult::NONE);
    player.InitModel(REVIVED_SORTING_ORDER);
    // A maximum of 5000 hit points gives back 1000.
    player.AddHp(REVIVAL_HEAL_SHARE * player.GetMaxHp());
    player.SetState(GamePlayer::PlayerState::WAIT);
    game.Hits().ShowBuffIcon(RESURRECTION_EFFECT, "fx_treatment", player.GetNode());
    BattleHud::FillPlayerGaugeBar(static_cast<float>(REVIVAL_HEAL_SHARE), REVIVAL_GAUGE_SECONDS);
    co_await WaitSeconds(REVIVAL_WAIT);

    // In these contents only a raid boss is left to fight after a revival: each lesser monster
    // still standing takes a blow of its full hit points.
    if (type == ThemeContentsType::BOSS_RAID || type == ThemeContentsType::GUILDBOSS_RAID ||
        type == ThemeContentsType::BattleField) {
        for (GameMonster* monster : game.monsterList) {
            if (!monster->IsRaidBoss() && IsStanding(*monster)) {
                monster->GetHurt(monster->MaxHp);
            }
        }
    }
    // Tested after the wait and the blows above, as the last monster may have fallen by then. A
    // return to ROUNDING would leave the player with nothing to fight.
    if (std::ranges::any_of(game.monsterList,
                            [](const GameMonster* monster) { return IsStanding(*monster); })) {
        if (User().Skills().HasSkill(GameVariables::BerserkSkillId)) {
            player.StartBerserkMode();
        }
        player.SetState(GamePlayer::PlayerState::MOVE);
        game.SetState(GameState::ROUNDING, GameResult::NONE);
        co_return;
    }
    // Drops are gathered before the state turns to CLEAR.
    game.Drops().GetDroppedItems(true);
    game.SetState(GameState::CLEAR, GameResult::CLEAR);
}

// Plays the fall, switches the automatic modes off, and then sends the content to its result or
// back to the adventure.
Routine StageEnding::EndInDefeat(ThemeContentsType type) {
    GamePlayer& player = game.ThePlayer();
    BattleHud::AddFx("fx_player_die_tomb", player.GetNode().Position(), false);
    BattleHud::PlaySoundEffect("Spell_Thunder_06", 0, 1);
    co_await WaitSeconds(TOMB_WAIT);

    for (GameMonster* monster : game.monsterList) {
        monster->SetState(GameMonster::MonsterState::DIE);
    }
    DieOnScreen();
    player.Wing.Hide();
    co_await WaitSeconds(FALL_WAIT);

    // An automatic ego run goes back to the tower's panel it was entered from, once the mode is off.
    const bool wasAutoRun = game.AutoStageBossMode();
    game.Selection().CancelAutoPlayMode();
    game.Selection().CancelAutoStageBossMode();
    co_await WaitSeconds(FAIL_WAIT);

    // Set before the content's own step, so that a popup, a finish call or a change of stage
    // begins with the fight closed.
    game.SetState(GameState::END, GameResult::FAIL);
    if (IsTowerRun(type)) {
        // The run is over: its entry panel's flag must not reopen another content's screen after that one's
        // fight.
        game.EndPanelOn = false;
    }
    switch (type) {
        case ThemeContentsType::SIEGE:
            game.SetAutoStageBossMode(false);
            ShowResults(false);
            BattleHud::ShowSpeicalMissionPopUp();
            break;
        case ThemeContentsType::BOSS_RAID:
            game.ShowBossRaidResultPopup();
            break;
        case ThemeContentsType::GUILDBOSS_RAID:
            // Giving up a guild raid skips its result and leads straight back.
            if (game.isSurrender) {
                GoToNormalStage();
            } else {
                game.ShowGuildBossRaidResultPopup();
            }
            break;
        case ThemeContentsType::BattleField:
            BattleHud::CloseBattleFieldConfirmPopup();
            // The same test as in CheckGameOver, so the fight is finished for the field whose
            // clock it ran on.
            if (BattleFieldFightOf(true).IsInContent) {
                game.AsyncWorldBattleFieldBattleFinish();
            } else {
                game.AsyncBattleFieldBattleFinish();
            }
            break;
        case ThemeContentsType::EgoDungeon:
            if (wasAutoRun) {
                BattleHud::PushSoulTowerDungeonPanel();
            }
            GoToNormalStage();
            break;
        case ThemeContentsType::SoulTower:
            GoToNormalStage();
            break;
        case ThemeContentsType::EVENT_DUNGEON:
            // A surrender goes its own way and does not ask for the clear.
            if (game.isSurrender) {
                game.SurrenderEventDungeon();
            } else {
                game.AsyncGetSummonEventDungeonClear();
            }
            break;
        case ThemeContentsType::FINAL_TOWER:
            BattleHud::HideDungeonView();
            GoToNormalStage();
            break;
        default:
            ShowResults(false);
            BattleHud::ShowSpeicalMissionPopUp();
            break;
    }
}

// Leads back to the stored adventure stage by way of the stage-select event and does not start the
// stage itself.
void StageEnding::GoToNormalStage() {
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{User().Stages().GetPrevAdventureStageId(), true, 0});
}

}  // namespace ember
