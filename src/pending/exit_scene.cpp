#include "battle/ExitMessage.h"
#include "engine/scene/Scenes.h"
#include "session/ports/ExitScene.h"

namespace ember {

void MoveToRestartGameScene(TextId message) {
    GetOutSceneLmk = message;
    Scenes::Load("GetOutScene");
}

}  // namespace ember
