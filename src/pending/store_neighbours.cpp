#include "screens/store/StoreNeighbours.h"

namespace ember {

void OpenGachaLevelInfo(GachaType) {}

bool HasGachaLevelInfo() {
    return false;
}

void OpenMailPopup() {}

bool HasMailPopup() {
    return false;
}

}  // namespace ember
