#include "screens/runes/RuneNeighbours.h"

namespace ember {

// The demon town's limit-break popup is not built: the rune keeps its limit.
void OpenAccessoryLimitBreakPopup(int64_t, std::function<void()>) {}

}  // namespace ember
