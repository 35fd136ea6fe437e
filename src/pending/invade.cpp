#include "player/ports/Invasion.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

const DemonTownInvadeDefenseBattleStatus& InvadeDefenseBattleStatus() {
    static const DemonTownInvadeDefenseBattleStatus none;
    return none;
}

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTwonInvadeDefenseBattle(std::string) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTwonInvadeAutoDefenseBattle(std::string, int) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleDemonTwonInvadeDefenseBattle(bool) {
    co_return;
}

}  // namespace ember
