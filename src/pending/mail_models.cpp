/*
 * Answers false for every pass item id and leaves the battlefield UI unrefreshed.
 */
#include "player/ports/MailModels.h"

namespace ember {

bool MailModels::CheckedPassItem(int64_t) {
    return false;
}

void MailModels::RefreshBattleFieldUI() {}

}  // namespace ember
