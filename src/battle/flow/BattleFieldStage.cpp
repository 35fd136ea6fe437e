#include "battle/flow/BattleFieldStage.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Errors.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/preset/Preset.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/ports/BattleFieldScreens.h"
#include "player/ports/WorldBattleFieldScreens.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

// The battle field's fight, and the world battle field's: the demon walks in against one monster that rises
// wave after wave, and the day's playable seconds run down; at the end the score is posted and the monster's
// ranking read again.

namespace ember {
namespace {

using Player::BattleField;
using Player::Preset;
using Player::WorldBattleField;

constexpr TextId TIMED_OUT_TEXT{21445};
constexpr TextId FINISH_REFUSED_TEXT{11375};
constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr float WALK_IN_STEPS = 5;
constexpr float MONSTER_SPOTS = 6;
// Just ahead of the demon: it and the monster that it fights stand in the middle of the screen, clear of the
// side buttons at its left. Further ahead, the demon stood at the screen's edge under them.
constexpr float CAMERA_FOLLOW_X = 0.1f;
constexpr Vector3 SWEEP_FROM{1.5f, 0, 0};
constexpr float SWEEP_SECONDS = 1;
constexpr float SETTLE_SECONDS = 0.5f;
constexpr float SAME_STAGE_FADE_OUT = 1.5f;
/// The preset that the player keeps outside the battle field's fights.
constexpr int OWN_PRESET_ID = -1;
constexpr const char* BOSS_TEMPLATE = "GameMonsterBattleField";

const vantel::BattleFieldConstData& Constants() {
    return *SharedData().battleFieldConstData;
}

/// What the battle field's fight and the world battle field's do differently; all else they share.
template <class ModelType, Resettable<bool>& inContent, auto finish, auto rank, auto troopRank,
          auto closeFight, auto status>
struct FightKind {
    using Model = ModelType;
    static constexpr bool IS_WORLD = std::is_same_v<Model, WorldBattleField>;
    static constexpr auto& IN_CONTENT = inContent;
    static constexpr auto FINISH = finish;
    static constexpr auto RANK = rank;
    static constexpr auto TROOP_RANK = troopRank;
    static constexpr auto CLOSE_FIGHT = closeFight;
    static constexpr auto STATUS = status;
};

using BattleFieldKind =
    FightKind<BattleField, BattleField::IsBattleField, &BattleField::AsyncBattleFieldBattleFinish,
              &BattleField::AsyncGetBattleFieldRank, &BattleField::AsyncGetBattleFieldShockTroopRank,
              &BattleFieldScreens::CloseBattleFieldFight, &BattleField::AsyncGetBattleFieldStatus>;
using WorldBattleFieldKind = FightKind<
    WorldBattleField, WorldBattleField::IsWorldBattleField,
    &WorldBattleField::AsyncWorldBattleFieldBattleFinish, &WorldBattleField::AsyncGetWorldBattleFieldRank,
    &WorldBattleField::AsyncGetWorldBattleFieldShockTroopRank,
    &WorldBattleFieldScreens::CloseWorldBattleFieldFight, &WorldBattleField::AsyncGetWorldBattleFieldStatus>;

template <class Kind>
int PlayableSecondsOf() {
    const auto& status = *Kind::Model::LastStatusCache;
    return status ? status->GetCorrectionDailyPlayableSeconds() : 0;
}

bool IsWorldFight() {
    return *WorldBattleField::IsWorldBattleField;
}

int DailyPlayableSeconds() {
    return IsWorldFight() ? PlayableSecondsOf<WorldBattleFieldKind>() : PlayableSecondsOf<BattleFieldKind>();
}

/// The monster being fought, of whichever battle field the fight came from.
std::shared_ptr<BattleField::BattleFieldMonsterCache> FoughtMonster() {
    if (IsWorldFight()) {
        return *WorldBattleField::CurrentMonsterCache;
    }
    return *BattleField::CurrentMonsterCache;
}

/// Nothing more of the fight shows, the map opens again when the fight came from it, and the adventure goes
/// on.
template <class Kind>
void LeaveFight(GameManager& game) {
    Kind::CLOSE_FIGHT();
    game.Ending().GoToNormalStage();
}

/// The fight's mode is off, and so is the stop that giving up may have put on it.
template <class Kind>
void EndFieldMode() {
    *Kind::IN_CONTENT = false;
    *BattleField::IsStop = false;
}

/// The player's own preset back in place. Own data that cannot be read back leaves the content's loadout on
/// until the next load, but must not keep the fight from being finished.
Task<> RestoreOwnPreset() {
    try {
        co_await Preset::UpdateContentPresetUserData(OWN_PRESET_ID);
    } catch (const ParseError& error) {
        DebugWrapper::LogWarningFormat("The own preset was not put back: {0}", std::string(error.what()));
    }
}

template <class Kind>
Task<> PostFight(Ref<GameManager> fight) {
    if (BattleHud::IsBattleFieldStopTimerOut()) {
        EndFieldMode<Kind>();
        UINoticeManager::ShowDefaultNotice(TIMED_OUT_TEXT);
        {
            // No result is sent, yet the server took the fight's entry when it began.
            const InputLock lock(true);
            co_await Kind::STATUS();
        }
        // The fight's start switched to the content's preset; a give-up must not leave the player in it.
        co_await RestoreOwnPreset();
        LeaveFight<Kind>(*fight);
        *BattleField::Score = 0;
        co_return;
    }
    const InputLock lock(true);
    const float played = static_cast<float>(fight->BattleFieldStartSeconds) -
                         fight->GamePlayTimeTick / static_cast<float>(TICKS_PER_SECOND);
    const int consumedSeconds = static_cast<int>(std::floor(played));
    const double frozen = *BattleField::Score;
    const double score =
        frozen > 0 ? frozen : static_cast<double>(BattleFieldStage::GetBattleFieldScore(*fight));
    const auto cache = *Kind::Model::CurrentMonsterCache;
    const auto answer = co_await Kind::FINISH(cache ? cache->Id() : 0, score, consumedSeconds);
    co_await RestoreOwnPreset();
    if (!answer.IsSuccess() || !cache) {
        // A successful finish ends the mode in the model; without this the adventure's monsters would keep
        // the field's strength.
        EndFieldMode<Kind>();
        UINoticeManager::ShowDefaultNotice(FINISH_REFUSED_TEXT);
        LeaveFight<Kind>(*fight);
        *BattleField::Score = 0;
        co_return;
    }
    const std::vector<int> fought{cache->Id()};
    const auto ranking = cache->IsBoss() ? co_await Kind::TROOP_RANK(fought) : co_await Kind::RANK(fought);
    if (ranking.IsSuccess() && !ranking.details.empty()) {
        cache->UpdateRankingData(ranking.details.front());
    }
    BattleHud::HideBattleFieldStopTimer();
    BattleHud::ShowBattleFieldResultPopup(Kind::IS_WORLD, fight->CurStageId(), answer.updatedScore,
                                          consumedSeconds, answer.addedScore);
    *BattleField::Score = 0;
}

}  // namespace

int64_t BattleFieldStage::GetBattleFieldScore(GameManager& game) {
    const std::vector<GameMonster*>& monsters = game.MonsterList();
    return ScoreOfWaves(monsters.empty() ? nullptr : monsters.front(), Constants().scorePerWave);
}

double BattleFieldStage::DotDamageFactor(int waveLevel) {
    const bool isInField = BattleFieldFightOf(false).IsInContent || BattleFieldFightOf(true).IsInContent;
    if (!isInField || waveLevel < BattleField::StartIncreasingWave()) {
        return 1;
    }
    return 1 + BattleField::BattleFieldDotRate() * waveLevel;
}

int64_t BattleFieldStage::ScoreOfWaves(const GameMonster* boss, int perWave) {
    const double max = boss ? boss->MaxHp : 1;
    const double cur = boss ? boss->CurHp : 1;
    const int wave = boss ? boss->WaveLevel : 1;
    // A boss without hit points has no share of its wave to count.
    const double share = max > 0 ? std::nearbyint((max - cur) / max * (perWave - 1)) : 0;
    const int part = std::max(static_cast<int>(share), 0);
    const int64_t score = static_cast<int64_t>(part) + static_cast<int64_t>(perWave) * (wave - 1);
    return std::min(score, MaxScore);
}

Routine GameManager::StartBattleFieldStageRoutine(int64_t stageId, float fadeInTime) {
    return Stages().StartBattleFieldStageRoutine(stageId, fadeInTime);
}

void GameManager::AsyncBattleFieldBattleFinish() {
    PostFight<BattleFieldKind>(this);
}

void GameManager::AsyncWorldBattleFieldBattleFinish() {
    PostFight<WorldBattleFieldKind>(this);
}

Routine StageStarts::StartBattleFieldStageRoutine(int64_t stageId, float fadeInTime) {
    if (!EnterStage(stageId, fadeInTime)) {
        co_return;
    }
    co_await FadeIntoStage(fadeInTime);
    BattleHud::ShowBattleFieldView();
    game.BattleFieldStartSeconds = DailyPlayableSeconds();
    game.GamePlayTimeTick = static_cast<float>(game.BattleFieldStartSeconds * TICKS_PER_SECOND);
    co_await WalkInToBoss(stageId, &StageStarts::CreateBattleFieldStage, SWEEP_FROM);
    if (BattleHud::IsBattleFieldStopTimerOut()) {
        game.Selection().SurrenderGame();
    }
}

Routine StageStarts::WalkInToBoss(int64_t stageId, void (StageStarts::*createStage)(int64_t),
                                  Vector3 sweepFrom) {
    ArriveAt(stageId, -GameVariables::DefaultMoveSpeed * WALK_IN_STEPS, GamePlayer::PlayerState::WALK);
    BattleHud::FollowPlayer(Vector3{CAMERA_FOLLOW_X, 0, 0});
    co_await NextFrame();

    const int64_t previousStageId = game.CurStageId();
    // The battle fields share a theme, and each has its own land.
    PlaceBackground(CommonGame::GetBackgroundResName(stageId).bgResName);
    (this->*createStage)(stageId);
    if (game.CurStageId() != previousStageId) {
        BattleHud::ShowStartStageText();
        co_await WaitSeconds(SETTLE_SECONDS);
    } else {
        co_await WaitSeconds(SETTLE_SECONDS);
        BattleHud::FadeOut(SAME_STAGE_FADE_OUT);
    }

    BattleHud::TweenAddedOffset(sweepFrom, Vector3{}, SWEEP_SECONDS);
    BattleHud::SetPlayerGaugeBar(game.ThePlayer().CurHp, game.ThePlayer().GetMaxHp());
    if (!game.monsterList.empty()) {
        BattleHud::SetMonsterGaugeBar(game.monsterList.front()->CurHp, game.monsterList.front()->MaxHp);
    }
    co_await WaitSeconds(1);
    BattleHud::SetStageBtn(false);
}

void StageStarts::CreateBattleFieldStage(int64_t stageId) {
    if (!TableManager::StageInfoTable().TryGetValue(stageId)) {
        return;
    }
    ClearMonsters(stageId);
    game.SetCurStageId(stageId);
    const std::shared_ptr<BattleField::BattleFieldMonsterCache> cache = FoughtMonster();
    if (!cache) {
        return;
    }
    auto* boss = Templates::Instantiate<GameMonster>(BOSS_TEMPLATE, game.RootMonster);
    const int sortingOrder = -static_cast<int>(game.monsterList.size());
    // Placed first: the boss runs in to where it stands at its start.
    boss->GetNode().SetPosition(Vector3{MONSTER_SPOTS * GameVariables::StageMonsterInterval, 0, 0});
    boss->SetActive(true);
    boss->Init(cache->RealMonsterId(), cache->Level() * Constants().startWavePerLevel, true,
               game.CurStageId(), sortingOrder);
    game.monsterList.push_back(boss);
    game.totalMonsterCount = 1;
    game.remainMonsterCount = 1;
}

}  // namespace ember
