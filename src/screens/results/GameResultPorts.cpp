#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "screens/contents/UIContentsOpenPopup.h"
#include "screens/results/UIGameResultPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The scene's result card, which waits hidden; absent in a scene without one.
UIGameResultPopup* FindResultPopup() {
    const std::vector<UIGameResultPopup*> found = Node::FindComponents<UIGameResultPopup>(Inactive::INCLUDE);
    return found.empty() ? nullptr : found.front();
}

/// The icons of a content that opened during the fight would stand over the card's buttons.
void MakeRoomForTheCard() {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    if (auto* icons = dynamic_cast<UIContentsOpenPopup*>(stack ? stack->GetLastPanel() : nullptr)) {
        icons->StepAside();
    }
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
        MakeRoomForTheCard();
        popup->GetNode().SetActive(true);
        popup->SetUI(stageId, isCleared, playTimeTick, pickedUp);
    }
}

}  // namespace ember
