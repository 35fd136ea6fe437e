/*
 * Hands each call to the current GameManager, looked up anew every time. When there is none, the
 * two setters do nothing, the yes-or-no questions give false and the stage id is 0, so callers
 * need no check of their own.
 */
#include "battle/GameManager.h"
#include "player/ports/StageFlow.h"

// What the player's stage rules ask of the fight.

namespace ember {

void TurnOnAutoStageBossMode() {
    if (GameManager* game = GameManager::Find()) {
        game->SetAutoStageBossMode(true);
    }
}

bool IsAutoStageBossMode() {
    const GameManager* game = GameManager::Find();
    return game && game->AutoStageBossMode();
}

bool IsEndPanelOn() {
    const GameManager* game = GameManager::Find();
    return game && game->EndPanelOn;
}

void ClearEndPanelOn() {
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = false;
    }
}

int64_t CurrentStageId() {
    const GameManager* game = GameManager::Find();
    return game ? game->CurStageId() : 0;
}

}  // namespace ember
