/*
 * Takes the deal, wing and ego popup requests alike, ignoring the number passed with each.
 */
#include "screens/soul/SoulNeighbours.h"

namespace ember {

void OpenDemonDealPopup(int) {}

void OpenDemonWingPopup(int) {}

void OpenDemonEgoPopup(int) {}

}  // namespace ember
