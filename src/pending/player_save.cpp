/*
 * Finishes at once without sending anything, so completion does not mean that data reached a
 * server.
 */
#include "session/ports/PlayerSave.h"

namespace ember {

Task<> SaveDataAllToServer() {
    co_return;
}

}  // namespace ember
