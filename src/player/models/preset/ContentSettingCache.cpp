/*
 * Turns the name entry of a content's row into its display text.
 */
#include "player/models/preset/ContentSettingCache.h"

#include "core/texts/Localization.h"

namespace ember::Player {

std::string ContentSettingCache::Name() const {
    return Localization::Dev(_data->nameLmk);
}

}  // namespace ember::Player
