#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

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
