#include "player/models/invade/Invade.h"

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

namespace ember::Player {

void Invade::UpdateDemonTownEnemyInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records) {
    EnemyInvadeCaches->clear();
    for (const vantel::DemonTownInvadeMyStatusDto& record : records) {
        EnemyInvadeCaches->push_back(std::make_shared<InvadeMyStatusCache>(record));
    }
}

}  // namespace ember::Player
