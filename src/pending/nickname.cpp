/*
 * Gives the same fixed string on each call without consulting any player state.
 */
#include "services/ports/Player.h"

namespace ember {

std::string PlayerNickname() {
    return "";
}

}  // namespace ember
