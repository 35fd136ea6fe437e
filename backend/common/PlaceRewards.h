#pragma once

#include <string>

#include "backend/common/Contenders.h"
#include "backend/common/Rankings.h"
#include "backend/framework/Context.h"

/// The rewards of an ended ranking's places: bands of places counted from 0, a `maxRank` below 0 leaving a
/// band open at its end.
namespace ember::backend::PlaceRewards {

/// Mails the character the bundles of the first band that `isOwn` picks and that holds its place on the
/// board, titled `title`; nothing for a character that is not on the board or in no band.
template <class Bands, class IsOwn>
void Mail(Context& context, int characterId, const Bands& bands, IsOwn isOwn, const std::string& board,
          const char* tag, TextId title) {
    const int place = Rankings::PlaceOf(context, board, characterId);
    if (place < 0) {
        return;
    }
    for (const auto& band : bands) {
        if (isOwn(band) && place >= band.minRank && (band.maxRank < 0 || place <= band.maxRank)) {
            for (const int bundle : band.mailBundleIds) {
                Contenders::MailBundle(context, characterId, bundle, tag, 1, title);
            }
            return;
        }
    }
}

}  // namespace ember::backend::PlaceRewards
