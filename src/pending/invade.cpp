#include "screens/invade/InvadeScreens.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

// The user detail popup is not built: a history row's move leads nowhere yet.
void OpenInvadeUserDetailFromHistory(int, int) {}

void OpenInvadeUserDetailFromList(std::shared_ptr<Player::InvadeUserStatusCache>, int, int) {}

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
