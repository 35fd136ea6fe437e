#include "player/models/labyrinth/Labyrinth.h"
#include "player/ports/StartUpFeatures.h"

// What the start-up asks of the labyrinth model.

namespace ember {

Task<> StartUpFeatures::InitLabyrinth() {
    return Player::Labyrinth::Init();
}

}  // namespace ember
