#include "player/rules/hot_time/HotTimeServices.h"

namespace ember {

std::unique_ptr<HotTimeServices> HotTimeServices::MakeLive() {
    return std::make_unique<HotTimeServices>();
}

}  // namespace ember
