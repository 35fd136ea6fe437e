/*
 * Ignores requests for the mail popup and reports that there is none.
 */
#include "screens/store/StoreNeighbours.h"

namespace ember {

void OpenMailPopup() {}

bool HasMailPopup() {
    return false;
}

}  // namespace ember
