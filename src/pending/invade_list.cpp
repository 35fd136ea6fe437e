#include "screens/demon_town/DemonTownNeighbours.h"

namespace ember {

// The invasion list is not built, and its lock keeps the lumber mill's button from reaching here.
void OpenInvadeListPopup() {}

}  // namespace ember
