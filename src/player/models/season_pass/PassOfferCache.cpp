/*
 * Looks up a pass's texts by the row's text ids on each call, and builds its icon name.
 */
#include "player/models/season_pass/PassOfferCache.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"

namespace ember::Player {

std::string PassOfferCache::Name() const {
    return Localization::Dev(_offer->titleLmk);
}

std::string PassOfferCache::Desc() const {
    return Localization::Dev(_offer->descLmk);
}

std::string PassOfferCache::SubName() const {
    return Localization::Dev(_offer->subTitleLmk);
}

// With id 7, a pattern's placeholder becomes 7.
std::string PassOfferCache::IconNameOf(const char* format) const {
    return Format(format, Id());
}

}  // namespace ember::Player
