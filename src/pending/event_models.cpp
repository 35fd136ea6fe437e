#include "player/rules/events/EventServices.h"
#include "player/rules/hot_time/HotTimeServices.h"

namespace ember {

std::unique_ptr<EventServices> EventServices::MakeLive() {
    return std::make_unique<EventServices>();
}

std::unique_ptr<HotTimeServices> HotTimeServices::MakeLive() {
    return std::make_unique<HotTimeServices>();
}

}  // namespace ember
