/*
 * Hands each caller its own newly built ReddotServices through a unique pointer.
 */
#include "player/rules/red_dots/ReddotServices.h"

namespace ember {

std::unique_ptr<ReddotServices> ReddotServices::MakeLive() {
    return std::make_unique<ReddotServices>();
}

}  // namespace ember
