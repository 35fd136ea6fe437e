#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "screens/results/UIGameResultPopup.h"

namespace ember {
namespace {

/// The scene's result card, which waits hidden; absent in a scene without one.
UIGameResultPopup* FindResultPopup() {
    const std::vector<UIGameResultPopup*> found = Node::FindComponents<UIGameResultPopup>(Inactive::INCLUDE);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void BattleHud::HideResultPopup() {
    if (UIGameResultPopup* popup = FindResultPopup()) {
        popup->GetNode().SetActive(false);
    }
}

bool BattleHud::IsResultPopupShown() {
    const UIGameResultPopup* popup = FindResultPopup();
    return popup && popup->GetNode().ActiveInHierarchy();
}

void BattleHud::ShowResultPopup(int64_t stageId, bool isCleared, int64_t playTimeTick,
                                const std::map<int64_t, Decimal>& pickedUp) {
    if (UIGameResultPopup* popup = FindResultPopup()) {
        popup->GetNode().SetActive(true);
        popup->SetUI(stageId, isCleared, playTimeTick, pickedUp);
    }
}

}  // namespace ember
