#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/types/LogSourceType.h"
#include "ui/notices/UINoticeManager.h"

// The launchers of the two arenas' fights. Both sides are loaded before the server is asked to open the
// fight, and a side that does not load stops the launcher there: a fight on an empty snapshot would spend a
// try and post a result against nobody. A start that the server refuses says so, after a tap that dimmed
// the screen for the loads.

namespace ember {
namespace {

constexpr TextId ARENA_CONTENTS_TEXT{11784};
constexpr TextId REFUSED_TEXT{11375};

Task<> WaitForStage() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(ARENA_CONTENTS_TEXT),
                                                                       [] {});
}

/// What every accepted start of either arena does after its marks: the spend, the quest and the stage.
Task<> EnterArenaStage(int currencyKey, int count) {
    GameManager::Instance().EndPanelOn = true;
    UserInfoManager& user = UserInfoManager::Instance();
    if (currencyKey >= 0) {
        user.Items().UseItem(currencyKey, count, LogSourceType::Arena);
    }
    user.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::ChallengeArena, 1);
    co_await WaitForStage();
    user.StageStarts().StartPVP(GameVariables::ArenaStageId, false);
}

}  // namespace

Task<> UIEnemyCharacterInfoPopup::OnClickArenaChallenge(int64_t characterId, int currencyKey, int count,
                                                        bool isBot) {
    co_await WaitForStage();
    Player::Arena::ClearFight();
    const InputLock lock(true);
    if (!co_await LoadEnemyDataFromVantel(characterId, isBot, ARENA_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(ARENA_CONTENT_ID)) {
        co_return;
    }
    co_await StartBattleArena(characterId, currencyKey, count);
}

Task<> UIEnemyCharacterInfoPopup::StartBattleArena(int64_t characterId, int currencyKey, int count) {
    const InputLock lock(true);
    const auto targetCharacterId = static_cast<int>(characterId);
    const vantel::ResponseBase answer =
        co_await Player::Arena::AsyncArenaBattleStart(targetCharacterId, currencyKey);
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    Player::Arena::MarkArenaFight(targetCharacterId);
    co_await EnterArenaStage(currencyKey, count);
}

Task<> UIEnemyCharacterInfoPopup::OnClickServerArenaChallenge(int64_t characterId, int battleType,
                                                              int currencyKey, int count, bool isBot) {
    co_await WaitForStage();
    Player::Arena::ClearFight();
    const InputLock lock(true);
    if (!co_await LoadEnemyDataFromVantel(characterId, isBot, ARENA_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(ARENA_CONTENT_ID)) {
        co_return;
    }
    co_await StartBattleServerArena(characterId, battleType, currencyKey, count);
}

Task<> UIEnemyCharacterInfoPopup::StartBattleServerArena(int64_t characterId, int battleType, int currencyKey,
                                                         int count) {
    const InputLock lock(true);
    const auto targetCharacterId = static_cast<int>(characterId);
    const vantel::ResponseServerArenaBattleStart answer =
        co_await Player::Arena::AsyncServerArenaBattleStart(targetCharacterId, battleType);
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    Player::Arena::MarkServerArenaFight(targetCharacterId, answer.recordUuid);
    co_await EnterArenaStage(currencyKey, count);
}

}  // namespace ember
