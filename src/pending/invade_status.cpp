#include "screens/demon_town/DemonTownNeighbours.h"

namespace ember {

// The invasion status popup is not built: the refusal's confirm leads nowhere yet.
void OpenOwnTownInvadeStatus() {}

}  // namespace ember
