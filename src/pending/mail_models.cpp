#include "player/ports/MailModels.h"

namespace ember {

bool MailModels::IsCompleteBeastDemon(int64_t) {
    return false;
}

bool MailModels::IsBeastDemonBagFull(int) {
    return false;
}

int MailModels::BeastDemonBagLeftCapacities() {
    return 0;
}

bool MailModels::CheckedPassItem(int64_t) {
    return false;
}

void MailModels::RefreshBattleFieldUI() {}

void MailModels::UpdateLuckyPigIcon() {}

}  // namespace ember
