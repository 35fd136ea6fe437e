#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "tables/GameVariables.h"
#include "ui/notices/UINoticeManager.h"

// The launcher of a flag's fight, on the battle field or the world battle field, and the way back to the map
// it was started from. The server opens the fight first, since its answer names the defender to fight.

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId FLAG_CONTENTS_TEXT{15750};
constexpr TextId NO_DEFENDER_TEXT{15776};
constexpr TextId CANNOT_ATTACK_YET_TEXT{15775};
constexpr TextId FAILED_TEXT{11375};
// Every defender of the flag is down or already fighting.
constexpr int NO_DEFENDER_CODE = 5;
// The attacker rests, or waits for its next attack.
constexpr int ATTACKER_RESTS_CODE = 6;
constexpr int ATTACK_COOLING_CODE = 10;

Task<> WaitForStage() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(FLAG_CONTENTS_TEXT),
                                                                       [] {});
}

void ShowRefusal(int successCode) {
    switch (successCode) {
        case NO_DEFENDER_CODE:
            UINoticeManager::ShowDefaultNotice(NO_DEFENDER_TEXT);
            break;
        case ATTACKER_RESTS_CODE:
        case ATTACK_COOLING_CODE:
            UINoticeManager::ShowDefaultNotice(CANNOT_ATTACK_YET_TEXT);
            break;
        default:
            UINoticeManager::ShowDefaultNotice(FAILED_TEXT);
            break;
    }
}

Task<vantel::BattleFieldFlagBattleStatusDto> StartCall(int region, bool isWorldBattleField) {
    if (isWorldBattleField) {
        co_return co_await WorldBattleField::AsyncWorldBattleFieldFlagBattleStart(WorldFlagGroupId(), region);
    }
    co_return co_await BattleField::AsyncBattleFieldFlagBattleStart(region);
}

}  // namespace

Task<> UIEnemyCharacterInfoPopup::OnClickBattleFieldFlagAttack(int region, bool isWorldBattleField) {
    co_await WaitForStage();
    const InputLock lock(true);
    const vantel::BattleFieldFlagBattleStatusDto answer = co_await StartCall(region, isWorldBattleField);
    if (!answer.IsSuccess()) {
        ShowRefusal(answer.successCode);
        co_return;
    }
    // A side that does not load stops the launcher; the server closes the unfinished fight once its time is
    // up.
    if (!co_await LoadEnemyDataFromVantel(answer.defenderCharacterId, false, FLAG_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(FLAG_CONTENT_ID)) {
        co_return;
    }
    co_await StartBattleBattleFieldFlag(isWorldBattleField);
}

Task<> UIEnemyCharacterInfoPopup::StartBattleBattleFieldFlag(bool isWorldBattleField) {
    const InputLock lock(true);
    BattleField::IsBattleFieldFlag = !isWorldBattleField;
    WorldBattleField::IsWorldBattleFieldFlag = isWorldBattleField;
    GameManager::Instance().EndPanelOn = true;
    co_await WaitForStage();
    UserInfoManager::Instance().StageStarts().StartPVP(GameVariables::FlagBattleStageId, false);
}

void PvpReturns::ReopenFlagBattleMap() {
    if (WorldBattleField::IsWorldBattleFieldFlag.Get()) {
        BattleHud::OpenWorldBattleFieldPanel(true, false);
        return;
    }
    if (const Ref<UIBattleFieldPanel> panel = UIManagedPanel::Get<UIBattleFieldPanel>()) {
        panel->Open(true, false);
    }
}

}  // namespace ember
