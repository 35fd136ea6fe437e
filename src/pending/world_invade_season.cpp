/*
 * Answers with NO_SEASON, so callers find no world invasion season to join.
 */
#include "player/ports/Invasion.h"
#include "player/rules/contents/ContentServices.h"

namespace ember {

int GetWorldInvadeSeasonId() {
    return ContentServices::NO_SEASON;
}

}  // namespace ember
