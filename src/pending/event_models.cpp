/*
 * Allocates a new EventServices on each call, owned solely by the caller through the returned
 * pointer.
 */
#include "player/rules/events/EventServices.h"

namespace ember {

std::unique_ptr<EventServices> EventServices::MakeLive() {
    return std::make_unique<EventServices>();
}

}  // namespace ember
