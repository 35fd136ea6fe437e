/*
 * Fills the opening parts of a result popup from GameManager: the win or lose picture with its
 * side marker, and the portraits of the two snapshots.
 */
#include "screens/pvp/PvpResultOpening.h"

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember::PvpResultOpening {

// Only USER_WIN counts as a win, so a fight still at NONE shows the lose picture and the right
// marker. Exactly one of the two markers is left active.
bool ShowOutcome(const Pictures& pictures, Image& result, Node& leftWin, Node& rightWin) {
    const bool isWin = GameManager::Instance().CurPVPState() == PVPState::USER_WIN;
    result.SetSprite(Sprites::Get(isWin ? pictures.win : pictures.lose));
    leftWin.SetActive(isWin);
    rightWin.SetActive(!isWin);
    return isWin;
}

void ShowFighters(UICharacterIcon& left, UICharacterIcon& right) {
    GameManager& game = GameManager::Instance();
    left.SetUI(game.UserData().Character().GetAppearanceType(), nullptr);
    right.SetUI(game.EnemyData().Character().GetAppearanceType(), nullptr);
}

}  // namespace ember::PvpResultOpening
