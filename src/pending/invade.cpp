#include "screens/invade/InvadeScreens.h"

namespace ember {

// The user detail popup is not built: a history row's move leads nowhere yet.
void OpenInvadeUserDetailFromHistory(int, int) {}

void OpenInvadeUserDetailFromList(std::shared_ptr<InvadeUserStatusCache>, int, int) {}

}  // namespace ember
