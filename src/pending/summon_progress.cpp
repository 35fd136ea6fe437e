/*
 * Accepts a ranking event's mission type and four numbers, and posts nothing.
 */
#include "screens/summon/SummonProgressPosts.h"

namespace ember {

void PostRankingEventClearMission(vantel::RankingEventMissionType, int, int, int, int) {}

}  // namespace ember
