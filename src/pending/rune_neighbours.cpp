#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/info/UIRuneInfoPopup.h"

namespace ember {

void ShowRuneResultGrid(std::vector<SummonData>, std::string, std::string) {}

bool HasBulkRuneUpgrade() {
    return false;
}

void OpenBulkRuneUpgrade(std::function<void()>) {}

bool HasRuneInheritTab() {
    return false;
}

void UIRuneInfoPopup::UpdateInheritUI() {}

}  // namespace ember
