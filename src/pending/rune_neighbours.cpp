#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/info/UIRuneInfoPopup.h"

namespace ember {

bool HasBulkRuneUpgrade() {
    return false;
}

void OpenBulkRuneUpgrade(std::function<void()>) {}

bool HasRuneInheritTab() {
    return false;
}

void UIRuneInfoPopup::UpdateInheritUI() {}

}  // namespace ember
