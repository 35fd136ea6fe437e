#include "player/ports/MailModels.h"

namespace ember {

void MailModels::UpdateLuckyPigIcon() {}

}  // namespace ember
