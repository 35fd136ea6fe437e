#include "player/records/RuneRecords.h"
#include "screens/runes/RuneNeighbours.h"

namespace ember {

void OpenRuneInfoPopup(int64_t, int, std::vector<UserRuneInfo>, std::function<void()>) {}

bool HasRuneInfoPopup() {
    return false;
}

void ShowRuneResultGrid(std::vector<SummonData>, std::string, std::string) {}

bool HasRuneCollection() {
    return false;
}

bool HasBulkRuneUpgrade() {
    return false;
}

void OpenRuneCollection(std::function<void()>) {}

void OpenBulkRuneUpgrade(std::function<void()>) {}

}  // namespace ember
