/*
 * Opens no panel, whichever value the flag has.
 */
#include "screens/arena/ArenaPanels.h"

namespace ember {

void ArenaPanels::OpenArenaPanel(bool) {}

}  // namespace ember
