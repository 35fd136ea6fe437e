#include "player/ports/LoginModels.h"

namespace ember::LoginModels {

void InitConsumeEvent(ConsumeEventType, const JsonValue&) {}

}  // namespace ember::LoginModels
