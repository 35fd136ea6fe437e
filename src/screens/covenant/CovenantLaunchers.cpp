#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/covenant/UICovenantofBloodPanel.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "tables/GameVariables.h"

// The covenant fight's own stage. Its screen has loaded both sides and had the server start the fight, so
// nothing is loaded, locked or spent here.

namespace ember {
namespace {

constexpr TextId COVENANT_CONTENTS_TEXT{12268};

}  // namespace

Task<> UIEnemyCharacterInfoPopup::StartBattleCovenantofBlood() {
    co_await GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(
        Localization::Dev(COVENANT_CONTENTS_TEXT), [] {});
    UserInfoManager::Instance().StageStarts().StartPVP(GameVariables::CovenantofBloodStageId, false);
}

void PvpReturns::ReopenCovenantofBlood() {
    if (const Ref<UICovenantofBloodPanel> panel = UIManagedPanel::Get<UICovenantofBloodPanel>()) {
        panel->Open(true);
    }
}

}  // namespace ember
