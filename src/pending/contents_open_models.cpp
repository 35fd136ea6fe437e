/*
 * Builds a fresh default-constructed service object on each call and hands its ownership to the
 * caller.
 */
#include "player/rules/contents/ContentsPopupServices.h"

namespace ember {

std::unique_ptr<ContentsPopupServices> ContentsPopupServices::MakeLive() {
    return std::make_unique<ContentsPopupServices>();
}

}  // namespace ember
