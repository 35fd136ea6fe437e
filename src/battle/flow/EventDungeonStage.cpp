/*
 * Runs the event dungeon stage from its start to the posting of its score and the way out. The
 * start is a routine that enters the stage, fades in, sets the clock from the cached dungeon and
 * walks the demon in to a single boss. The clear posts the live score and then either leaves at
 * once on a refusal or shows the rewards, with leaving as the result's callback. These steps share
 * one optional dungeon cache that may be empty, so each of them has a fallback for that case.
 */
#include "battle/flow/EventDungeonStage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/flow/BattleFieldStage.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "battle/ports/EventDungeonScreens.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "player/ports/ResultScreens.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"

// The event dungeon's fight: the demon attacks the summon event's boss until the time runs out or it falls,
// and the waves of the boss taken are the score that the server turns into rewards.

namespace ember {
namespace {

using Player::EventDungeon::EventDungeonCache;

constexpr TextId SCORE_TEXT{20944};
constexpr const char* DUNGEON_ACTION = "dungeon";
// A tick is 100 nanoseconds, so a time limit of 90 seconds becomes 900,000,000 ticks.
constexpr float TICKS_PER_SECOND = 10'000'000;
constexpr float MONSTER_SPOTS = 6;
constexpr Vector3 SWEEP_FROM{1.5f, 0.45f, 0};
constexpr int BOSS_SORTING_ORDER = 0;
constexpr float REWARD_DELAY_SECONDS = 0.1f;

const std::optional<EventDungeonCache>& CurrentDungeon() {
    return *Player::EventDungeon::CurrentEventDungeonCache;
}

void LeaveDungeon() {
    GameManager::Instance().SurrenderEventDungeon();
}

Task<> PostEventDungeonClear(Ref<GameManager> fight) {
    // The lock lives as long as the coroutine, so it covers the wait for the server and also the
    // steps after it, up to the return.
    const InputLock lock(true);
    const int64_t score = EventDungeonStage::GetEventDungeonScore(*fight);
    // A copy, not a reference as elsewhere: the id that is posted and the title shown after the
    // wait then belong to the same dungeon, even if the cache changes meanwhile.
    const std::optional<EventDungeonCache> dungeon = CurrentDungeon();
    const int eventId = dungeon ? dungeon->EventId : 0;
    const vantel::RequestPostSummonEventDungeonClear answer =
        co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventDungeonClear(
            eventId, static_cast<double>(score), *Player::EventDungeon::Type);
    // Any code but 0 is a refusal: it is shown, no reward is received and the stage is left
    // without a result.
    if (answer.successCode != 0) {
        Player::EventDungeon::ShowClearRefusal(answer.successCode);
        fight->SurrenderEventDungeon();
        co_return;
    }
    // The server has paid: the rewards are received even where no result can be shown.
    const std::vector<DropItemData> shown = Player::EventDungeon::ReceiveRewardBundles(answer.rewardBundles);
    const std::string title = dungeon ? dungeon->Name() : std::string{};
    ResultScreens::ShowStageMoveResult(shown, title,
                                       Localization::Dev(SCORE_TEXT, CommonUI::GetDamageText(score)),
                                       /*isAuto=*/false, REWARD_DELAY_SECONDS, LeaveDungeon);
    // The event is logged only where a run id is found for it; the rewards have been received by
    // then in either case.
    if (const std::optional<int> runId = EventDungeonScreens::ActiveSummonEventRunId(eventId)) {
        FirebaseLogger::Instance().LogEventAction(title, DUNGEON_ACTION, answer.rewardBundles, *runId);
    }
}

}  // namespace

int64_t EventDungeonStage::GetEventDungeonScore(GameManager& game) {
    const std::vector<GameMonster*>& monsters = game.MonsterList();
    const auto boss =
        std::ranges::find_if(monsters, [](const GameMonster* monster) { return monster->IsBoss; });
    const std::optional<EventDungeonCache>& dungeon = CurrentDungeon();
    // Without a boss in the list a null goes in, and without a cached dungeon a wave is worth 0.
    return BattleFieldStage::ScoreOfWaves(boss == monsters.end() ? nullptr : *boss,
                                          dungeon ? dungeon->ScorePerWave : 0);
}

Routine GameManager::StartEventDungeonStageRoutine(int64_t stageId, float fadeInTime) {
    return Stages().StartEventDungeonStageRoutine(stageId, fadeInTime);
}

void GameManager::AsyncGetSummonEventDungeonClear() {
    // The task is not awaited, so this call does not wait for the server's answer.
    PostEventDungeonClear(this);
}

void GameManager::SurrenderEventDungeon() {
    BattleHud::HideDungeonView();
    // The flag asks for the event's page on the way out. It is cleared even when no dungeon is
    // cached, so one request opens the page at most once.
    if (EndPanelOn) {
        if (const std::optional<EventDungeonCache>& dungeon = CurrentDungeon()) {
            EventDungeonScreens::OpenSummonEventDungeonPage(dungeon->EventId);
        }
        EndPanelOn = false;
    }
    Ending().GoToNormalStage();
}

double GameManager::WaveDotDamageFactor(int waveLevel) const {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(CurStageId());
    if (!rows) {
        return 1;
    }
    switch (rows->ContentsType()) {
        case ThemeContentsType::EVENT_DUNGEON: {
            const std::optional<EventDungeonCache>& dungeon = CurrentDungeon();
            // The whole wave number counts, not just the waves past the start. With a start at
            // wave 10 and a rate of 0.05, wave 9 gives 1 and wave 10 jumps to 1 + 0.05 * 10 = 1.5.
            return dungeon && waveLevel >= dungeon->StartIncreasingWave
                       ? 1 + dungeon->DotDamageRate * waveLevel
                       : 1;
        }
        case ThemeContentsType::BattleField:
            return BattleFieldStage::DotDamageFactor(waveLevel);
        default:
            return 1;
    }
}

Routine StageStarts::StartEventDungeonStageRoutine(int64_t stageId, float fadeInTime) {
    if (!EnterStage(stageId, fadeInTime)) {
        co_return;
    }
    co_await FadeIntoStage(fadeInTime);
    BattleHud::ShowDungeonView(stageId);
    const std::optional<EventDungeonCache>& dungeon = CurrentDungeon();
    // The clock is set after the fade and before the walk to the boss; with no cached dungeon it
    // is 0.
    game.GamePlayTimeTick = dungeon ? dungeon->TimeLimitSeconds * TICKS_PER_SECOND : 0;
    co_await WalkInToBoss(stageId, &StageStarts::CreateEventDungeonStage, SWEEP_FROM);
}

void StageStarts::CreateEventDungeonStage(int64_t stageId) {
    // An unknown stage is turned down before anything changes, so the current monsters and stage
    // id stay as they are.
    if (!TableManager::StageInfoTable().TryGetValue(stageId)) {
        return;
    }
    ClearMonsters(stageId);
    game.SetCurStageId(stageId);
    const std::optional<EventDungeonCache>& dungeon = CurrentDungeon();
    // By this point the old monsters have been cleared and the stage id has changed; without a
    // dungeon no boss is made and the counts are not set.
    if (!dungeon) {
        return;
    }
    const Vector3 spot{MONSTER_SPOTS * GameVariables::StageMonsterInterval, 0, 0};
    GameMonster* boss =
        CreateMonster(dungeon->MonsterId, dungeon->StartLevel, true, BOSS_SORTING_ORDER, spot);
    if (!boss) {
        return;
    }
    game.monsterList.push_back(boss);
    // Both counts are 1 because the boss is the only monster of this stage.
    game.totalMonsterCount = 1;
    game.remainMonsterCount = 1;
}

}  // namespace ember
