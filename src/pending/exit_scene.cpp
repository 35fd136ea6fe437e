/*
 * Leaves the running game by loading the scene named GetOutScene, after locking the save manager
 * if there is one. The overload with a message stores it in GetOutSceneLmk first and then takes
 * the same path.
 */
#include "battle/ExitMessage.h"
#include "engine/scene/Scenes.h"
#include "player/save/SaveLoadManager.h"
#include "session/ports/ExitScene.h"
#include "ui/ports/Restart.h"

namespace ember {

void MoveToRestartGameScene(TextId message) {
    // The message must be in place before the scene load is requested, since it travels in this
    // shared variable and not as an argument.
    GetOutSceneLmk = message;
    MoveToRestartGameScene();
}

void MoveToRestartGameScene() {
    // Find can give null, in which case there is nothing to lock and the scene still loads.
    if (SaveLoadManager* saves = SaveLoadManager::Find()) {
        // The lock is set before the load is requested, so it already holds while the scene
        // changes.
        saves->SetIsLock(true);
    }
    Scenes::Load("GetOutScene");
}

}  // namespace ember
