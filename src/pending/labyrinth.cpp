#include "player/models/labyrinth/Labyrinth.h"

#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

const DemonTownGateBattleStatus& GateBattleStatus() {
    static const DemonTownGateBattleStatus none;
    return none;
}

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTownGateBattleAttack(int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartDemonTownGateBattle() {
    co_return;
}

}  // namespace ember
