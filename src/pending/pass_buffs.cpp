/*
 * Makes a new PassBuffServices for each caller, who owns it outright.
 */
#include "player/services/PassBuffServices.h"

namespace ember {

std::unique_ptr<PassBuffServices> PassBuffServices::MakeLive() {
    return std::make_unique<PassBuffServices>();
}

}  // namespace ember
